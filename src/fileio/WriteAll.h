#pragma once
// Writing a whole buffer to a descriptor, for the writers that replace files.

#include <cstdint>
#include <span>

namespace fileio {

// Writes every byte, going on after a signal interrupts a write and after a short write. False,
// with errno set, when the system refuses a write.
bool WriteAll(int fd, std::span<const std::uint8_t> bytes);

}  // namespace fileio
