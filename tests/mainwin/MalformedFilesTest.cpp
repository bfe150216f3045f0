// Every file that once crashed or misled a reader, kept under tests/data/malformed, read by the
// running program in the part it plays (its name's prefix: settings-, city-, palette- or map-),
// then every display mode drawn: the focus area stays inside the grid and nothing breaks.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "CommandIds.h"
#include "MainWindowFixture.h"

namespace {

namespace fs = std::filesystem;

const fs::path MalformedDir = fs::path(OROVIA_SOURCE_DIR) / "tests" / "data" / "malformed";

std::vector<std::string> MalformedFiles() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(MalformedDir))
        names.push_back(entry.path().filename().string());
    return names;
}

bool Starts(const std::string& name, const char* prefix) {
    return name.rfind(prefix, 0) == 0;
}

class MalformedFile : public MainWindowTest, public ::testing::WithParamInterface<std::string> {
protected:
    // The program's own file of that part, replaced before it starts.
    void BeforeStart() override {
        const std::string& name = GetParam();
        const char* as = Starts(name, "settings-") ? "zelk.ini"
                         : Starts(name, "city-")   ? "city.dat"
                         : Starts(name, "map-")    ? "50125.dat"
                                                   : "given.pal";
        fs::copy_file(MalformedDir / name, as, fs::copy_options::overwrite_existing);
    }
};

TEST_P(MalformedFile, IsReadAndEveryModeDrawn) {
    if (Starts(GetParam(), "palette-")) {
        answers.Push([](win::ModalQuestion& q) {
            *q.answerText = "given.pal";
            return IDOK;
        });
        win::test::SendCommand(window->HWindow, cmd::LoadCustomPalette);
    }
    for (const UINT mode :
         {cmd::Expand3DDisplay, cmd::ExpandTopographicView, cmd::ReturnToMainView}) {
        win::test::SendCommand(window->HWindow, mode);
        win::test::ProcessMessages();
    }
    const Rect16& focus = window->FocusRect;
    EXPECT_GE(focus.left, 0);
    EXPECT_GE(focus.top, 0);
    EXPECT_LE(focus.right, 599);
    EXPECT_LE(focus.bottom, 299);
    EXPECT_LT(focus.left, focus.right);
    EXPECT_LT(focus.top, focus.bottom);
}

INSTANTIATE_TEST_SUITE_P(Kept, MalformedFile, ::testing::ValuesIn(MalformedFiles()),
                         [](const auto& param) {
                             std::string name = param.param;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
