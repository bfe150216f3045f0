// orovia-import --over with a map file in the directory that is not whole: the run is refused
// before anything is written, naming the file, unless --force says to replace it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "ImportFixtures.h"
#include "import/MapFileReading.h"

namespace orovia::import::testing {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

Bytes BytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

struct DamageCase {
    const char* name;
    Bytes (*damage)(const Bytes& whole);
};

void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.name;
}

class DamagedMapFileTest : public ImportTest, public ::testing::WithParamInterface<DamageCase> {
protected:
    void SetUp() override {
        ImportTest::SetUp();
        fs::create_directories(OutDir());
        for (const char* name : {"45115.dat", "40115.dat"})
            fs::copy_file(fs::path(OROVIA_SOURCE_DIR) / "data" / name, fs::path(OutDir()) / name);
        WriteBytes(Damaged(), GetParam().damage(BytesOf(Damaged())));
        damagedBytes = BytesOf(Damaged());
        goodBytes = BytesOf(Good());
        // 3,000 m across the edge of the two files, so that both are rewritten.
        dem = WriteGeoTiff("dem.tif", FlatGrid(45 - 285 / 60.0, 115 - 150 / 60.0, 31, 31, 3000));
    }

    fs::path Damaged() const { return fs::path(OutDir()) / "45115.dat"; }
    fs::path Good() const { return fs::path(OutDir()) / "40115.dat"; }

    ProgramRun Over(const std::string& extra) const {
        return RunCommand(std::string(OROVIA_IMPORT_EXE) + " --over " + OutDir() + extra + " " +
                          dem);
    }

    Bytes damagedBytes, goodBytes;
    std::string dem;
};

TEST_P(DamagedMapFileTest, IsRefusedNamingItAndNothingIsWritten) {
    const ProgramRun run = Over("");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_THAT(run.output, ::testing::HasSubstr(Damaged().string() + ": is not a whole map file"));
    EXPECT_THAT(run.output, ::testing::HasSubstr("--force"));
    EXPECT_EQ(BytesOf(Damaged()), damagedBytes);
    EXPECT_EQ(BytesOf(Good()), goodBytes);
}

TEST_P(DamagedMapFileTest, IsReplacedByAWholeFileWithForce) {
    const ProgramRun run = Over(" --force");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(CheckMapFileBytes(BytesOf(Damaged())).Ok());
    // The DEM's samples (3,000 m is code 98) where it lies within the replaced file.
    EXPECT_EQ(ReadMapFile({45, 115})[At(290, 160)], 98);
    EXPECT_NE(BytesOf(Good()), goodBytes);
}

INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedMapFileTest,
    ::testing::Values(DamageCase{"CutShort",
                                 [](const Bytes& whole) {
                                     return Bytes(whole.begin(), whole.begin() + whole.size() / 2);
                                 }},
                      DamageCase{"Empty", [](const Bytes&) { return Bytes{}; }},
                      // Every byte a literal sample: 20,000 of them are far fewer than 300 rows.
                      DamageCase{"Garbage", [](const Bytes&) { return Bytes(20000, 0x41); }},
                      DamageCase{"LongerThan300Rows",
                                 [](const Bytes& whole) {
                                     Bytes longer = whole;
                                     longer.insert(longer.end(), whole.begin(),
                                                   whole.begin() + 100);
                                     return longer;
                                 }}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
}  // namespace orovia::import::testing
