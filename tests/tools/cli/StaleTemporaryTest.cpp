// A tool killed while writing leaves its hidden temporary behind; the next tool that writes into
// that directory removes it, and leaves alone the temporary a running writer still holds.

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ProgramRun.h"
#include "TempDirectory.h"

namespace {

namespace fs = std::filesystem;

struct WriterCase {
    const char* name;
    const char* program;
    const char* arguments;  // run in a directory holding dem.asc, relief.txt and out/
    const char* written;    // the file it writes in out/, whose temporaries are swept
};

void PrintTo(const WriterCase& c, std::ostream* os) {
    *os << c.name;
}

class StaleTemporaryTest : public ::testing::TestWithParam<WriterCase> {
protected:
    void SetUp() override {
        fs::create_directory("out");
        // 3 x 3 samples of 1,000 m around 39.5 N, 120 W.
        std::ofstream("dem.asc") << "ncols 3\nnrows 3\nxllcorner -120.025\nyllcorner 39.475\n"
                                    "cellsize 0.016666666667\nNODATA_value -9999\n"
                                    "1000 1000 1000\n1000 1000 1000\n1000 1000 1000\n";
        std::ofstream("relief.txt") << "0 0 0 0\n4000 255 255 255\n";
        std::ofstream("grey.pal") << std::string(96, '\x40');
    }
    static std::string Temporary(const std::string& name) { return "out/." + name + ".Ab3dE9"; }

    TempDirectory dir;
};

TEST_P(StaleTemporaryTest, AKilledRunsTemporaryGoesAndAHeldOneStays) {
    const std::string written = GetParam().written;
    const std::string stale = Temporary(written), otherStale = Temporary("older.dat");
    const std::string held = "out/." + written + ".Held99";
    for (const std::string& name : {stale, otherStale, held})
        std::ofstream(name) << "half a file";
    const int heldFd = ::open(held.c_str(), O_RDWR);
    ASSERT_GE(heldFd, 0);
    ASSERT_EQ(::flock(heldFd, LOCK_EX | LOCK_NB), 0);

    std::string arguments = GetParam().arguments;
    const std::string data = "{data}";
    if (const auto at = arguments.find(data); at != std::string::npos)
        arguments.replace(at, data.size(), std::string(OROVIA_SOURCE_DIR) + "/data");
    const ProgramRun run = RunCommand(std::string(GetParam().program) + " " + arguments);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(fs::exists("out/" + written));
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_FALSE(fs::exists(otherStale));
    EXPECT_TRUE(fs::exists(held));
    ::close(heldFd);
}

INSTANTIATE_TEST_SUITE_P(
    Writers, StaleTemporaryTest,
    ::testing::Values(WriterCase{"ImportOut", OROVIA_IMPORT_EXE, "--out out dem.asc", "40125.dat"},
                      WriterCase{"ImportOver", OROVIA_IMPORT_EXE, "--over out dem.asc",
                                 "40125.dat"},
                      WriterCase{"Export", OROVIA_EXPORT_EXE,
                                 "--data {data} --bounds 124 44 121 47 -o out/h.tif", "h.tif"},
                      WriterCase{"Render", OROVIA_RENDER_EXE,
                                 "--lat 39 --lon 122 --data {data} -o out/v.png", "v.png"},
                      WriterCase{"PaletteImport", OROVIA_PALETTE_EXE,
                                 "import --format gdal relief.txt out/r.pal", "r.pal"},
                      WriterCase{"PaletteExport", OROVIA_PALETTE_EXE,
                                 "export --format gdal grey.pal out/r.txt", "r.txt"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
