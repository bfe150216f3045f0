#pragma once
// A fresh directory made the current one for the length of a test; the old one comes back after.
// Needs OROVIA_SOURCE_DIR for the bundled data.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

class TempDirectory {
public:
    TempDirectory() : previous_(std::filesystem::current_path()) {
        std::random_device seed;
        path_ = std::filesystem::temp_directory_path() /
                ("orovia-test-" + std::to_string(seed()) + std::to_string(seed()));
        std::filesystem::create_directories(path_);
        std::filesystem::current_path(path_);
    }
    ~TempDirectory() {
        std::filesystem::current_path(previous_);
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDirectory(const TempDirectory&) = delete;
    const std::filesystem::path& Path() const { return path_; }
    TempDirectory& operator=(const TempDirectory&) = delete;

    // Copies the bundled map files, city file and gazetteer into this directory, as the program
    // finds them in its working directory.
    static void CopyBundledData() {
        const std::filesystem::path data = std::filesystem::path(OROVIA_SOURCE_DIR) / "data";
        int copied = 0;
        for (const auto& entry : std::filesystem::directory_iterator(data)) {
            const bool gazetteer = entry.path().filename() == "places.txt";
            if (entry.path().extension() != ".dat" && !gazetteer) continue;
            std::filesystem::copy_file(entry.path(), entry.path().filename());
            ++copied;
        }
        ASSERT_EQ(copied, 10) << "eight map files, the city file and the gazetteer in " << data;
    }

    static void Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        ASSERT_TRUE(out.good()) << name;
    }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};
