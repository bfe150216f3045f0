#pragma once
// Memory for large pixel and byte buffers. Blocks of several megabytes (a 4K picture is 30) are
// asked of the system in huge pages, so that touching them costs a few page faults instead of
// thousands; and elements are left uninitialised where a container would zero them, since every
// user writes them before reading.

#include <cstddef>
#include <vector>

namespace gdi {

namespace detail {
void* AllocateLarge(std::size_t bytes);
void FreeLarge(void* block, std::size_t bytes);
}  // namespace detail

template <class T>
struct LargeBufferAllocator {
    using value_type = T;

    LargeBufferAllocator() = default;
    template <class U>
    LargeBufferAllocator(const LargeBufferAllocator<U>&) {}

    T* allocate(std::size_t count) {
        return static_cast<T*>(detail::AllocateLarge(count * sizeof(T)));
    }
    void deallocate(T* block, std::size_t count) { detail::FreeLarge(block, count * sizeof(T)); }

    // Growing the container leaves new elements as they are: the caller writes them.
    template <class U>
    void construct(U* element) {
        ::new (static_cast<void*>(element)) U;
    }
    template <class U, class... Args>
    void construct(U* element, Args&&... args) {
        ::new (static_cast<void*>(element)) U(static_cast<Args&&>(args)...);
    }

    template <class U>
    bool operator==(const LargeBufferAllocator<U>&) const {
        return true;
    }
};

template <class T>
using LargeBuffer = std::vector<T, LargeBufferAllocator<T>>;

}  // namespace gdi
