#include <gtest/gtest.h>

#include <memory>

#include "basics/MemoryInUse.h"

using namespace halvern;

namespace {

TEST(AllocatedBytes, GrowsWithALiveBlock) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator bypasses the figure";
#else
    const uint64_t before = AllocatedBytes();
    auto block = std::make_unique<char[]>(8 << 20);
    // Stored through a volatile pointer, the block escapes: clang may elide it otherwise.
    char* volatile escaped = block.get();
    escaped[0] = 1;
    EXPECT_GE(AllocatedBytes(), before + (8u << 20));
    block.reset();
    EXPECT_LT(AllocatedBytes(), before + (8u << 20));
#endif
}

}  // namespace
