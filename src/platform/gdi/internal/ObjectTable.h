#pragma once
// A table of objects of one kind, named by handle values. Each slot counts its generations, so a
// handle to a deleted object stops matching when the slot is reused; freed slots are reused
// oldest first, which makes a stale handle match again only after 2^24 reuses of its slot.

#include <cstdint>
#include <deque>
#include <memory>
#include <type_traits>
#include <vector>

#include "gdi/Handles.h"

namespace gdi::detail {

// Puts a removed record back to its default state for Fresh(); a kind may overload it to skip
// what its default state never reads.
template <class T>
void ResetForReuse(T& object) {
    object = T{};
}

template <class T, ObjectKind Kind>
class ObjectTable {
public:
    // Stores the object; returns its handle value. Objects never move while they live.
    std::uint64_t Add(std::unique_ptr<T> object) {
        std::uint32_t index;
        if (!free_.empty()) {
            index = free_.front();
            free_.pop_front();
        } else {
            index = static_cast<std::uint32_t>(slots_.size());
            slots_.emplace_back();
        }
        Slot& slot = slots_[index];
        slot.object = std::move(object);
        ++live_;
        return MakeHandleValue(Kind, slot.generation, index);
    }

    // The object a handle value names, or nullptr for a null, stale or foreign value.
    T* Find(std::uint64_t value) const {
        if (KindOf(value) != Kind || value == 0) return nullptr;
        const std::uint32_t index = IndexOf(value);
        if (index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[index];
        if (slot.generation != GenerationOf(value)) return nullptr;
        return slot.object.get();
    }

    // A default object to fill in and Add(): for plain records (pens, brushes) the memory of one
    // removed before, so that the thousands of short-lived brushes of a drawing cost no
    // allocation.
    std::unique_ptr<T> Fresh() {
        if (spare_.empty()) return std::make_unique<T>();
        std::unique_ptr<T> object = std::move(spare_.back());
        spare_.pop_back();
        ResetForReuse(*object);
        return object;
    }

    // Destroys the object; false when the value names nothing.
    bool Remove(std::uint64_t value) {
        if (Find(value) == nullptr) return false;
        const std::uint32_t index = IndexOf(value);
        Slot& slot = slots_[index];
        if (std::is_trivially_destructible_v<T> && spare_.size() < SpareLimit) {
            spare_.push_back(std::move(slot.object));
        } else {
            slot.object.reset();
        }
        slot.generation = (slot.generation + 1) & 0xFFFFFFu;
        free_.push_back(index);
        --live_;
        return true;
    }

    int Live() const { return live_; }

private:
    struct Slot {
        std::unique_ptr<T> object;
        std::uint32_t generation = 0;
    };
    static constexpr std::size_t SpareLimit = 64;
    std::vector<Slot> slots_;
    std::vector<std::unique_ptr<T>> spare_;  // removed plain records, for Fresh()
    std::deque<std::uint32_t> free_;
    int live_ = 0;
};

}  // namespace gdi::detail
