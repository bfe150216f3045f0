#include "LargeBuffer.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <utility>

namespace gdi::detail {
namespace {

constexpr std::size_t HugePage = std::size_t{2} << 20;
// Below this a block comes from the ordinary heap: huge pages would waste more than they save.
constexpr std::size_t LargeBlock = 2 * HugePage;

std::size_t RoundedToHugePages(std::size_t bytes) {
    return (bytes + HugePage - 1) / HugePage * HugePage;
}

void* AllocateInHugePages(std::size_t bytes) {
    const std::size_t rounded = RoundedToHugePages(bytes);
    void* block = std::aligned_alloc(HugePage, rounded);
    if (block == nullptr) throw std::bad_alloc();
    // Only advice: without huge pages the block works the same, in small pages.
    madvise(block, rounded, MADV_HUGEPAGE);
    return block;
}

// Every page of the block mapped in: by the kernel in one call where it can, else by a write to
// each page (the block's contents are the caller's to write in any case).
void MapIn(void* block, std::size_t bytes) {
    if (madvise(block, RoundedToHugePages(bytes), MADV_POPULATE_WRITE) == 0) return;
    const long page = sysconf(_SC_PAGESIZE);
    const std::size_t step = page > 0 ? static_cast<std::size_t>(page) : std::size_t{4096};
    auto* bytesOf = static_cast<volatile unsigned char*>(block);
    for (std::size_t at = 0; at < bytes; at += step)
        bytesOf[at] = 0;
}

// The block being mapped in for a size, until an allocation of that size takes it.
struct PreparedBlock {
    PreparedBlock() = default;
    PreparedBlock(const PreparedBlock&) = delete;
    PreparedBlock& operator=(const PreparedBlock&) = delete;
    ~PreparedBlock() {
        if (mapping.joinable()) mapping.join();
        std::free(block);
    }
    std::mutex mutex;
    std::size_t bytes = 0;
    void* block = nullptr;
    std::thread mapping;
};

PreparedBlock& Prepared() {
    static PreparedBlock prepared;
    return prepared;
}

void* TakePreparedBlock(std::size_t bytes) {
    PreparedBlock& prepared = Prepared();
    const std::lock_guard lock(prepared.mutex);
    if (prepared.block == nullptr || prepared.bytes != bytes) return nullptr;
    if (prepared.mapping.joinable()) prepared.mapping.join();
    return std::exchange(prepared.block, nullptr);
}

}  // namespace

// Smaller blocks start on a cache line all the same: row fills of whole vectors would otherwise
// split a store across two lines wherever the heap happened to place the block.
constexpr std::align_val_t CacheLine{64};

void* AllocateLarge(std::size_t bytes) {
    if (bytes < LargeBlock) return ::operator new(bytes, CacheLine);
    if (void* prepared = TakePreparedBlock(bytes)) return prepared;
    return AllocateInHugePages(bytes);
}

void FreeLarge(void* block, std::size_t bytes) {
    if (bytes < LargeBlock) {
        ::operator delete(block, CacheLine);
    } else {
        std::free(block);
    }
}

}  // namespace gdi::detail

namespace gdi {

void PrepareLargeBlock(std::size_t bytes) {
    if (bytes < detail::LargeBlock) return;
    detail::PreparedBlock& prepared = detail::Prepared();
    const std::lock_guard lock(prepared.mutex);
    if (prepared.block != nullptr || prepared.mapping.joinable()) return;
    prepared.block = detail::AllocateInHugePages(bytes);
    prepared.bytes = bytes;
    void* const block = prepared.block;
    try {
        prepared.mapping = std::thread([block, bytes] { detail::MapIn(block, bytes); });
    } catch (const std::system_error&) {
        // No thread to spare: the pages are mapped in when they are first written instead.
    }
}

}  // namespace gdi
