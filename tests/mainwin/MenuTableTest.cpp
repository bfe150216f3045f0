// The menu "ZELK": popups, item texts, order, separators and command numbers, as the resource
// holds them and as the menu bar shows them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainWindowFixture.h"
#include "Menus.h"

namespace {

struct Row {
    std::string popup;  // set on the first row of each popup
    std::string text;   // "-" for a separator
    UINT command;
};

const std::vector<Row>& Expected() {
    static const std::vector<Row> rows{
        {"&File", "&Copy to Clipboard", 101},
        {"", "-", 0},
        {"", "E&xit", 103},
        {"&Display  ", "Expand 3&D Display", 111},
        {"", "Expand &Topographic View", 112},
        {"", "Return to &Main View", 113},
        {"&Location", "Select &City...", 105},
        {"", "-", 0},
        {"", "Specify &Lat / Long...", 104},
        {"&Options", "Focus &Dimensions...", 106},
        {"", "&Exaggerate Vertical Scale...", 107},
        {"", "-", 0},
        {"", "Add &Colors", 108},
        {"", "&Show Cities", 109},
        {"", "&Auto-Scale", 117},
        {"", "&Lat / Long Markings", 110},
        {"&Palette", "&High-Contrast Palette", 118},
        {"", "-", 0},
        {"", "&Natural Palette", 119},
        {"", "-", 0},
        {"", "&Custom Palette", 120},
        {"", "&Load Custom Palette", 115},
        {"", "&Save Custom Palette", 121},
        {"", "-", 0},
        {"", "Shading &Only", 127},
        {"&Help", "Help &Index...", 114},
        {"", "&Demo...", 130},
        {"", "&About...", 116},
    };
    return rows;
}

std::vector<Row> Flatten(const win::MenuTemplate& menu) {
    std::vector<Row> rows;
    for (const win::PopupTemplate& popup : menu.popups) {
        std::string title = popup.text;
        for (const win::MenuItemTemplate& item : popup.items) {
            rows.push_back({title, item.isSeparator() ? "-" : item.text, item.command});
            EXPECT_FALSE(item.checked) << item.text << ": no item carries a state";
            title.clear();
        }
    }
    return rows;
}

void ExpectRows(const std::vector<Row>& actual) {
    const std::vector<Row>& expected = Expected();
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].popup, expected[i].popup) << "row " << i;
        EXPECT_EQ(actual[i].text, expected[i].text) << "row " << i;
        EXPECT_EQ(actual[i].command, expected[i].command) << "row " << i;
    }
}

TEST(ZelkMenu, ResourceHoldsTheTableExactly) {
    ExpectRows(Flatten(ZelkMenu()));
}

TEST(ZelkMenu, FoundByNameInAnyCase) {
    win::InstallResources(ProgramResources());
    EXPECT_EQ(win::FindMenuTemplate("zelk"), &ZelkMenu());
    EXPECT_EQ(win::FindMenuTemplate("ZELK"), &ZelkMenu());
    EXPECT_EQ(win::FindMenuTemplate("Closeupmnu"), &CloseUpMenu());
    EXPECT_EQ(win::FindMenuTemplate("zelk2"), nullptr);
}

TEST_F(MainWindowTest, MenuBarShowsTheTable) {
    std::vector<Row> shown;
    for (const win::test::ShownMenuItem& item : win::test::ShownMenu(window->HWindow))
        shown.push_back({item.popup, item.text, 0});
    const std::vector<Row>& expected = Expected();
    ASSERT_EQ(shown.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(shown[i].popup, expected[i].popup) << "row " << i;
        EXPECT_EQ(shown[i].text, expected[i].text) << "row " << i;
    }
}

}  // namespace
