#include "quillmere/host/answer_memory.h"

#include <cstdlib>  // defines __GLIBC__ where glibc is the C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace quillmere::host {

void reuseFreedMemoryBetweenAnswers() {
#if defined(__GLIBC__)
  // Above the largest answer's buffers (Brotli's ring buffer is its 4 MiB
  // window plus a little), so none is mapped on its own. glibc's own sliding
  // threshold never gets there: it maps a buffer as large as the last one
  // freed. Freed memory up to the trim size stays for the next answer; the
  // workers give it all back once idle.
  constexpr int MAPPED_FROM = 8 << 20;
  constexpr int TRIMMED_FROM = 16 << 20;
  mallopt(M_MMAP_THRESHOLD, MAPPED_FROM);
  mallopt(M_TRIM_THRESHOLD, TRIMMED_FROM);
#endif
}

void releaseFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace quillmere::host
