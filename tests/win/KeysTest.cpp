// Keys over a window's client area: the arrows and Escape reach the window as key messages with
// their codes; other keys, and keys with a modifier (menu letters with Alt), do not.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>

#include "RecordingWindow.h"
#include "win/messaging/internal/WindowRegistry.h"
#include "win/widgets/internal/WindowHost.h"

namespace {

std::vector<WPARAM> KeysOf(const RecordingWindow& window) {
    std::vector<WPARAM> keys;
    for (const auto& r : window.messages)
        if (r.message == WM_KEYDOWN) keys.push_back(r.wParam);
    return keys;
}

TEST(Keys, ArrowsAndEscapeReachTheWindowWithTheirCodes) {
    auto window = ShowRecordingWindow();
    for (const UINT key : {VK_UP, VK_RIGHT, VK_DOWN, VK_LEFT, VK_ESCAPE})
        win::test::PressClientKey(window->HWindow, key);
    EXPECT_EQ(KeysOf(*window), (std::vector<WPARAM>{VK_UP, VK_RIGHT, VK_DOWN, VK_LEFT, VK_ESCAPE}));
    window.reset();
    win::test::ProcessMessages();
}

TEST(Keys, OtherKeysAndModifiedOnesAreNotTheWindows) {
    auto window = ShowRecordingWindow();
    QWidget* client = win::FindWindowHost(window->HWindow)->Client();
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_A, Qt::KeyboardModifiers(Qt::NoModifier)},
          std::pair{Qt::Key_Up, Qt::KeyboardModifiers(Qt::AltModifier)},
          std::pair{Qt::Key_Left, Qt::KeyboardModifiers(Qt::ControlModifier)}}) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QCoreApplication::sendEvent(client, &press);
    }
    EXPECT_TRUE(KeysOf(*window).empty());
    window.reset();
    win::test::ProcessMessages();
}

}  // namespace
