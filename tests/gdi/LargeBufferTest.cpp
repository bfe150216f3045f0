// Large buffers, and the block a program prepares for its largest one while it starts.

#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

#include "gdi/LargeBuffer.h"

namespace gdi {
namespace {

constexpr std::size_t MiB = std::size_t{1} << 20;

// How many of the pages of `bytes` from `start` (page-aligned) are in memory.
std::size_t ResidentPages(const void* start, std::size_t bytes) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    std::vector<unsigned char> resident((bytes + page - 1) / page);
    if (mincore(const_cast<void*>(start), bytes, resident.data()) != 0) return 0;
    std::size_t count = 0;
    for (unsigned char flags : resident)
        count += flags & 1u;
    return count;
}

std::size_t Pages(std::size_t bytes) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return (bytes + page - 1) / page;
}

// Fresh blocks of several megabytes come straight from the system, untouched (the heap is kept
// from handing back blocks freed by earlier tests), so a buffer that was given the prepared block
// has every page in memory before anything is written to it, and one of another size has none.
class PreparedLargeBlock : public ::testing::Test {
protected:
    void SetUp() override { mallopt(M_MMAP_THRESHOLD, 128 * 1024); }
};

TEST_F(PreparedLargeBlock, GoesMappedInToTheFirstBufferOfItsSizeOnly) {
    const std::size_t prepared = 6 * MiB;
    PrepareLargeBlock(prepared);
    LargeBuffer<std::uint8_t> other;
    other.reserve(prepared - 4096);
    EXPECT_EQ(ResidentPages(other.data(), other.capacity()), 0u) << "another size took the block";
    LargeBuffer<std::uint8_t> first;
    first.reserve(prepared);
    EXPECT_EQ(ResidentPages(first.data(), prepared), Pages(prepared));
    LargeBuffer<std::uint8_t> second;
    second.reserve(prepared);
    EXPECT_EQ(ResidentPages(second.data(), prepared), 0u) << "the block was handed out twice";
}

// One block waits at a time: asking for another while it waits changes nothing.
TEST_F(PreparedLargeBlock, WaitsAloneForItsOwnSize) {
    PrepareLargeBlock(6 * MiB);
    PrepareLargeBlock(8 * MiB);
    LargeBuffer<std::uint8_t> larger;
    larger.reserve(8 * MiB);
    EXPECT_EQ(ResidentPages(larger.data(), 8 * MiB), 0u);
    LargeBuffer<std::uint8_t> waited;
    waited.reserve(6 * MiB);
    EXPECT_EQ(ResidentPages(waited.data(), 6 * MiB), Pages(6 * MiB));
}

}  // namespace
}  // namespace gdi
