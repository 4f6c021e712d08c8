#include "quillmere/host/answer_memory.h"

#include <cstdlib>  // defines __GLIBC__ where glibc is the C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace quillmere::host {

void reuseFreedMemoryBetweenAnswers() {
#if defined(__GLIBC__)
  // Far above the largest asset, so no answer's buffer is mapped on its own,
  // and freed memory is kept until releaseFreedMemory rather than trimmed
  // after each answer.
  constexpr int MAPPED_FROM = 16 << 20;
  constexpr int TRIMMED_FROM = 64 << 20;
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
