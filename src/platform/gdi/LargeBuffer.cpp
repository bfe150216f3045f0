#include "LargeBuffer.h"

#include <sys/mman.h>

#include <cstdlib>
#include <new>

namespace gdi::detail {
namespace {

constexpr std::size_t HugePage = std::size_t{2} << 20;
// Below this a block comes from the ordinary heap: huge pages would waste more than they save.
constexpr std::size_t LargeBlock = 2 * HugePage;

std::size_t RoundedToHugePages(std::size_t bytes) {
    return (bytes + HugePage - 1) / HugePage * HugePage;
}

}  // namespace

// Smaller blocks start on a cache line all the same: row fills of whole vectors would otherwise
// split a store across two lines wherever the heap happened to place the block.
constexpr std::align_val_t CacheLine{64};

void* AllocateLarge(std::size_t bytes) {
    if (bytes < LargeBlock) return ::operator new(bytes, CacheLine);
    const std::size_t rounded = RoundedToHugePages(bytes);
    void* block = std::aligned_alloc(HugePage, rounded);
    if (block == nullptr) throw std::bad_alloc();
    // Only advice: without huge pages the block works the same, in small pages.
    madvise(block, rounded, MADV_HUGEPAGE);
    return block;
}

void FreeLarge(void* block, std::size_t bytes) {
    if (bytes < LargeBlock) {
        ::operator delete(block, CacheLine);
    } else {
        std::free(block);
    }
}

}  // namespace gdi::detail
