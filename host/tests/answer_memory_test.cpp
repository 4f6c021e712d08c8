#include "quillmere/host/answer_memory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace quillmere::host {
namespace {

// Escapes the buffer, so the allocation cannot be optimised away.
void* volatile escaped = nullptr;

// A buffer the size of a large answer, taken after the setting, must come from
// memory the process keeps, not from a mapping of its own that is unmapped
// again when freed.
TEST(AnswerMemory, AnswerSizedBuffersAreNotMappedOnTheirOwn) {
#if !defined(__GLIBC__)
  GTEST_SKIP() << "the setting is glibc's";
#else
  reuseFreedMemoryBetweenAnswers();
  const std::size_t mappedBefore = mallinfo2().hblks;
  void* buffer = std::malloc(4 << 20);
  ASSERT_NE(buffer, nullptr);
  std::memset(buffer, 1, 4 << 20);
  escaped = buffer;
  EXPECT_EQ(mallinfo2().hblks, mappedBefore);
  std::free(buffer);
  releaseFreedMemory();
#endif
}

}  // namespace
}  // namespace quillmere::host
