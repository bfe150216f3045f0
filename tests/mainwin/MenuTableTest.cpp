// The menus and the windows' handlers agree: every item of a window's menu sends a command that
// window's response table answers, and every command the table answers comes from an item. The
// menu bar shows the menu the resources hold, and the resources are found by name.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MainWindowFixture.h"
#include "Menus.h"
#include "closeup/CloseUpWindow.h"
#include "mainwin/ProfileWindow.h"

namespace {

struct MenuRow {
    std::string popup;
    std::string text;  // "-" for a separator
    UINT command;
};

std::vector<MenuRow> Flatten(const win::MenuTemplate& menu) {
    std::vector<MenuRow> rows;
    for (const win::PopupTemplate& popup : menu.popups)
        for (const win::MenuItemTemplate& item : popup.items)
            rows.push_back({popup.text, item.IsSeparator() ? "-" : item.text, item.command});
    return rows;
}

struct WindowMenu {
    const char* window;
    const win::MenuTemplate& menu;
    std::vector<UINT> handled;      // the command numbers of the window's response table
    std::vector<UINT> withoutItem;  // handlers reached only by keys, not from the menu
};

// No window has a handler reached only by keys: the arrows and Escape are key messages, not
// commands.
std::vector<WindowMenu> WindowsWithMenus() {
    return {
        {"main window", ZelkMenu(), TMainWindow::Responses.Commands(), {}},
        {"close-up window", CloseUpMenu(), TCloseUpWindow::Responses.Commands(), {}},
        {"profile window", ProfileMenu(), TProfileWindow::Responses.Commands(), {}},
    };
}

bool Contains(const std::vector<UINT>& numbers, UINT number) {
    return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

TEST(MenuHandlers, EveryItemSendsACommandItsWindowAnswers) {
    for (const WindowMenu& window : WindowsWithMenus()) {
        for (const MenuRow& row : Flatten(window.menu)) {
            if (row.text == "-") continue;
            EXPECT_TRUE(Contains(window.handled, row.command))
                << window.window << ": " << row.popup << " > " << row.text << " (" << row.command
                << ") has no handler";
        }
    }
}

TEST(MenuHandlers, EveryCommandHandlerHasAnItem) {
    for (const WindowMenu& window : WindowsWithMenus()) {
        std::vector<UINT> items;
        for (const MenuRow& row : Flatten(window.menu))
            if (row.text != "-") items.push_back(row.command);
        for (const UINT command : window.handled)
            EXPECT_TRUE(Contains(items, command) || Contains(window.withoutItem, command))
                << window.window << ": the handler of command " << command
                << " is reached from no menu item";
    }
}

TEST(MenuHandlers, NoMainMenuItemCarriesAState) {
    for (const win::PopupTemplate& popup : ZelkMenu().popups)
        for (const win::MenuItemTemplate& item : popup.items)
            EXPECT_FALSE(item.checked) << item.text;
}

TEST(ZelkMenu, FoundByNameInAnyCase) {
    win::InstallResources(ProgramResources());
    EXPECT_EQ(win::FindMenuTemplate("zelk"), &ZelkMenu());
    EXPECT_EQ(win::FindMenuTemplate("ZELK"), &ZelkMenu());
    EXPECT_EQ(win::FindMenuTemplate("Closeupmnu"), &CloseUpMenu());
    EXPECT_EQ(win::FindMenuTemplate("zelk2"), nullptr);
}

// The Terrain menu's groups, each kept apart by a separator, in this order; written out here
// rather than read from the menu, so that a group lost or misplaced shows.
TEST(ZelkMenu, TheTerrainMenuHoldsItsGroupsInOrder) {
    struct Row {
        const char* text;  // "-" for a separator
        const char* shortcut;
    };
    const Row expected[] = {{"&Find Place...", "Ctrl+F"},
                            {"-", ""},
                            {"Draw &Path", "Ctrl+P"},
                            {"&Open Track...", "Ctrl+O"},
                            {"&Clear Path", "Ctrl+Shift+P"},
                            {"-", ""},
                            {"&Viewshed", "Ctrl+E"},
                            {"Observer &Height...", "Ctrl+Alt+E"},
                            {"C&lear Viewshed", "Ctrl+Shift+E"},
                            {"-", ""},
                            {"&Hillshade", "Ctrl+H"},
                            {"Contour &Interval...", "Ctrl+L"}};
    const auto& popups = ZelkMenu().popups;
    const auto terrain = std::find_if(popups.begin(), popups.end(),
                                      [](const auto& popup) { return popup.text == "&Terrain"; });
    ASSERT_NE(terrain, popups.end());
    ASSERT_NE(terrain, popups.begin());
    EXPECT_EQ((terrain - 1)->text, "&Palette");
    ASSERT_NE(terrain + 1, popups.end());
    EXPECT_EQ((terrain + 1)->text, "&Help");
    ASSERT_EQ(terrain->items.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const win::MenuItemTemplate& item = terrain->items[i];
        EXPECT_EQ(item.IsSeparator() ? "-" : item.text, expected[i].text) << "row " << i;
        EXPECT_EQ(item.shortcut, expected[i].shortcut) << "row " << i;
    }
}

TEST_F(MainWindowTest, MenuBarShowsTheMenuOfTheResources) {
    std::vector<MenuRow> resource = Flatten(ZelkMenu());
    const auto shown = win::test::ShownMenu(window->HWindow);
    ASSERT_EQ(shown.size(), resource.size());
    std::string popup;  // the menu bar names a popup on its first row only
    for (size_t i = 0; i < shown.size(); ++i) {
        if (!shown[i].popup.empty()) popup = shown[i].popup;
        EXPECT_EQ(popup, resource[i].popup) << "row " << i;
        EXPECT_EQ(shown[i].text, resource[i].text) << "row " << i;
    }
}

}  // namespace
