#pragma once
// The readers under fuzzing take a file name: each input is written to a file of this process's
// own first, and read back from there.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

inline const char* FuzzInputFile(const std::uint8_t* data, std::size_t size) {
    static const std::string path = "/tmp/orovia-fuzz-" + std::to_string(::getpid());
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) __builtin_trap();
    if (size > 0 && std::fwrite(data, 1, size, file) != size) __builtin_trap();
    std::fclose(file);
    return path.c_str();
}
