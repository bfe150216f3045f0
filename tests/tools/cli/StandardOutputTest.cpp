// "-o -" and an output "-" write standard output where the file can stream through it (a PNG, a
// palette, a colour text), byte for byte what the file would hold; the GeoTIFF, which cannot, is
// refused as a usage error. No file named "-" is ever made.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "ProgramRun.h"
#include "TempDirectory.h"

namespace {

namespace fs = std::filesystem;

std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

struct StreamCase {
    const char* name;
    const char* program;
    const char* toFile;    // the command's arguments writing the file named "file"
    const char* toStream;  // the same writing standard output
};

void PrintTo(const StreamCase& c, std::ostream* os) {
    *os << c.name;
}

class StandardOutputTest : public ::testing::TestWithParam<StreamCase> {
protected:
    void SetUp() override {
        std::ofstream("relief.txt") << "0 black\n3000 white\n";
        std::ofstream("grey.pal") << std::string(96, '\x40');
    }
    static ProgramRun Run(const std::string& arguments) {
        std::string line = std::string(GetParam().program) + " " + arguments;
        const std::string data = "{data}";
        if (const auto at = line.find(data); at != std::string::npos)
            line.replace(at, data.size(), std::string(OROVIA_SOURCE_DIR) + "/data");
        return RunCommand(line);
    }

    TempDirectory dir;
};

TEST_P(StandardOutputTest, GivesWhatTheFileWouldHold) {
    const ProgramRun file = Run(GetParam().toFile);
    ASSERT_EQ(file.status, 0) << file.output;
    const ProgramRun stream = Run(std::string(GetParam().toStream) + " > streamed 2>/dev/null");
    ASSERT_EQ(stream.status, 0);
    EXPECT_FALSE(Contents("file").empty());
    EXPECT_EQ(Contents("streamed"), Contents("file"));
    EXPECT_FALSE(fs::exists("-"));
}

INSTANTIATE_TEST_SUITE_P(Outputs, StandardOutputTest,
                         ::testing::Values(StreamCase{"RenderedPicture", OROVIA_RENDER_EXE,
                                                      "--lat 39 --lon 122 --data {data} -o file",
                                                      "--lat 39 --lon 122 --data {data} -o -"},
                                           StreamCase{"PaletteAsText", OROVIA_PALETTE_EXE,
                                                      "export --format gdal grey.pal file",
                                                      "export --format=gdal grey.pal -"},
                                           StreamCase{"TextAsPalette", OROVIA_PALETTE_EXE,
                                                      "import --format gdal relief.txt file",
                                                      "import --format gdal -- relief.txt -"}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(StandardOutput, AGeoTiffIsNotWrittenThere) {
    TempDirectory dir;
    // Standard error alone.
    const ProgramRun run = RunCommand("( " + std::string(OROVIA_EXPORT_EXE) + " --data " +
                                      OROVIA_SOURCE_DIR + "/data -o - 2>&1 >/dev/null )");
    EXPECT_EQ(run.status, 2);
    EXPECT_THAT(run.output,
                ::testing::StartsWith("orovia-export: -o -: a GeoTIFF cannot be written to "
                                      "standard output"));
    EXPECT_FALSE(fs::exists("-"));
}

}  // namespace
