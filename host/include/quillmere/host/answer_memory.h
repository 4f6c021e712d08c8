#pragma once

namespace quillmere::host {

// Every answer decompresses its asset into fresh buffers of a few hundred
// kilobytes. By default glibc maps each such buffer anew and unmaps it when
// freed, so every answer pays a page fault per 4 KB twice over; this keeps
// freed memory in the process for the next answer instead. Call once, before
// any thread starts.
void reuseFreedMemoryBetweenAnswers();

// Gives what the answers freed back to the system: after a burst of them.
void releaseFreedMemory();

}  // namespace quillmere::host
