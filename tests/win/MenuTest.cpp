// Menu state from a template, its changes through the menu calls, and the menu bar that shows it:
// a grayed item cannot be chosen, a checked one shows its mark.

#include <gtest/gtest.h>

#include <QAction>
#include <QKeySequence>
#include <QMenuBar>

#include "RecordingWindow.h"
#include "win/messaging/Menu.h"
#include "win/messaging/Resources.h"
#include "win/messaging/internal/WindowRegistry.h"
#include "win/widgets/WindowScreen.h"
#include "win/widgets/internal/WindowHost.h"

namespace {

using win::Item;
using win::Separator;

const win::MenuTemplate& TestMenu() {
    static const win::MenuTemplate menu{{
        {"&First", {Item("&One", 201), Separator(), Item("&Two", 202)}},
        {"&Second  ", {win::CheckedItem("T&hree", 203), Item("&Four", 204, "Ctrl+Shift+F")}},
    }};
    return menu;
}

class MenuWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Static, so that the table outlives SetUp; the installed resources stay in use until
        // TearDown replaces them.
        static const std::array<win::NamedMenu, 1> menus{{{"TESTMENU", &TestMenu()}}};
        win::InstallResources(win::ResourceSet{menus, {}});
        window = std::make_unique<RecordingWindow>();
        window->AssignMenu("TestMenu");  // names are not case-sensitive
        window->Create();
        ShowWindow(window->HWindow, SW_SHOWNORMAL);
        win::test::ProcessMessages();
        // Drops what creating and showing the window sent, so that the tests count from zero.
        window->messages.clear();
        menu = GetMenu(window->HWindow);
    }
    void TearDown() override {
        window.reset();
        win::test::ProcessMessages();
        win::InstallResources({});
    }

    int CommandsReceived(UINT command) const {
        int n = 0;
        for (const auto& r : window->messages) {
            // An lParam of 0 marks a command from a menu; a control would put its window handle
            // there.
            if (r.message == WM_COMMAND && r.wParam == command && r.lParam == 0) ++n;
        }
        return n;
    }
    QAction* Action(UINT command) const {
        return win::FindWindowHost(window->HWindow)->ActionFor(command);
    }

    std::unique_ptr<RecordingWindow> window;
    HMENU menu;
};

TEST(MenuState, FollowsTemplateAndReportsPreviousState) {
    win::Menu menu(TestMenu());
    ASSERT_EQ(menu.Popups().size(), 2u);
    EXPECT_EQ(menu.Popups()[1].text, "&Second  ");
    ASSERT_EQ(menu.Popups()[0].items.size(), 3u);
    EXPECT_TRUE(menu.Popups()[0].items[1].IsSeparator());
    EXPECT_TRUE(menu.Find(203)->checked);

    EXPECT_EQ(menu.Enable(201, MF_DISABLED | MF_GRAYED), static_cast<int>(MF_ENABLED));
    EXPECT_EQ(menu.Enable(201, MF_ENABLED), static_cast<int>(MF_DISABLED | MF_GRAYED));
    EXPECT_EQ(menu.Check(203, MF_UNCHECKED), static_cast<int>(MF_CHECKED));
    EXPECT_EQ(menu.Check(203, MF_UNCHECKED), static_cast<int>(MF_UNCHECKED));
    EXPECT_EQ(menu.Enable(999, MF_GRAYED), -1);
    EXPECT_EQ(menu.Check(0, MF_CHECKED), -1) << "separators have no state";
}

TEST_F(MenuWindowTest, BarShowsTitlesAndItemsInOrder) {
    auto* bar = win::FindWindowHost(window->HWindow)->Frame()->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    const auto titles = bar->actions();
    ASSERT_EQ(titles.size(), 2);
    EXPECT_EQ(titles[0]->text(), "&First");
    EXPECT_EQ(titles[1]->text(), "&Second  ");
    const auto items = titles[0]->menu()->actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0]->text(), "&One");
    EXPECT_TRUE(items[1]->isSeparator());
    EXPECT_EQ(items[2]->text(), "&Two");
}

TEST_F(MenuWindowTest, ItemsCarryTheirShortcutKeysOnly) {
    EXPECT_EQ(Action(204)->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
    EXPECT_TRUE(Action(201)->shortcut().isEmpty()) << "an item without a key gets none";
    EXPECT_TRUE(Action(203)->shortcut().isEmpty());
}

TEST_F(MenuWindowTest, ChoosingAnItemSendsItsCommand) {
    EXPECT_TRUE(win::test::ChooseMenuItem(window->HWindow, 202));
    EXPECT_EQ(CommandsReceived(202), 1);
}

TEST_F(MenuWindowTest, CommandSentByNumberIgnoresTheMenuState) {
    EnableMenuItem(menu, 201, MF_GRAYED);
    win::test::SendCommand(window->HWindow, 201);
    EXPECT_EQ(CommandsReceived(201), 1);
}

// Each flag alone and both together have to block the item. The count is not reset in the loop, so
// 0 after a round covers the earlier rounds too, and the 1 at the end comes from the enabled item.
TEST_F(MenuWindowTest, GrayedOrDisabledItemCannotBeChosen) {
    for (UINT flags : {MF_GRAYED, MF_DISABLED, MF_DISABLED | MF_GRAYED}) {
        EnableMenuItem(menu, 201, flags);
        EXPECT_FALSE(Action(201)->isEnabled());
        EXPECT_FALSE(win::test::ChooseMenuItem(window->HWindow, 201));
        // Even a direct trigger of the screen item is refused while it is disabled.
        Action(201)->trigger();
        EXPECT_EQ(CommandsReceived(201), 0) << "flags " << flags;
    }
    EnableMenuItem(menu, 201, MF_ENABLED);
    EXPECT_TRUE(win::test::ChooseMenuItem(window->HWindow, 201));
    EXPECT_EQ(CommandsReceived(201), 1);
}

TEST_F(MenuWindowTest, CheckMarksShowOnTheBar) {
    EXPECT_TRUE(Action(203)->isChecked()) << "from the template";
    EXPECT_FALSE(Action(204)->isChecked());
    EXPECT_FALSE(Action(204)->isCheckable()) << "an unchecked item shows no empty box";
    // Qt shows a mark just on a checkable action, so checking 204 has to make its action checkable
    // as well.
    CheckMenuItem(menu, 204, MF_CHECKED);
    CheckMenuItem(menu, 203, MF_UNCHECKED);
    EXPECT_TRUE(Action(204)->isChecked());
    EXPECT_FALSE(Action(203)->isChecked());
}

// A checkable QAction flips its mark when triggered, so the bar has to put it back to the state in
// win::Menu, which is looked at too.
TEST_F(MenuWindowTest, ChoosingACheckedItemLeavesTheMarkToTheProgram) {
    // The window does not touch the mark; the screen must not toggle it by itself.
    ASSERT_TRUE(win::test::ChooseMenuItem(window->HWindow, 203));
    EXPECT_TRUE(Action(203)->isChecked());
    EXPECT_TRUE(win::FindMenu(menu)->Find(203)->checked);
}

TEST_F(MenuWindowTest, WindowWithoutMenuAndUnknownHandles) {
    auto plain = ShowRecordingWindow();
    EXPECT_FALSE(GetMenu(plain->HWindow));
    EXPECT_EQ(EnableMenuItem(HMENU{}, 201, MF_GRAYED), -1);
    EXPECT_EQ(CheckMenuItem(HMENU{}, 201, MF_CHECKED), -1);
    EXPECT_FALSE(win::test::ChooseMenuItem(plain->HWindow, 201));
}

// CloseWindow ends the window but leaves the RecordingWindow object, and the fixture still holds
// the old menu handle, which then has to give -1 like an unknown one.
TEST_F(MenuWindowTest, MenuHandleNamesNothingAfterTheWindowIsGone) {
    window->CloseWindow();
    win::test::ProcessMessages();
    EXPECT_EQ(EnableMenuItem(menu, 201, MF_GRAYED), -1);
    EXPECT_FALSE(GetMenu(window->HWindow));
}

}  // namespace
