#pragma once

namespace quillmere::host {

// Every answer decompresses its asset into fresh buffers: the output, and
// Brotli's window of up to 4 MiB. By default glibc maps such buffers anew and
// unmaps them when freed, so every answer faults its pages in again; this
// keeps freed memory in the process for the next answer instead. Call once,
// at start.
void reuseFreedMemoryBetweenAnswers();

// Gives what the answers freed back to the system: after a burst of them.
void releaseFreedMemory();

}  // namespace quillmere::host
