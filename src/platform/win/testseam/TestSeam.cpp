#include "TestSeam.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <memory>
#include <utility>

#include "gdi/internal/ProgramText.h"
#include "gdi/internal/QtImage.h"
#include "win/messaging/Messages.h"
#include "win/messaging/Timers.h"
#include "win/messaging/internal/WindowRegistry.h"
#include "win/widgets/Magnification.h"
#include "win/widgets/internal/KeyTable.h"
#include "win/widgets/internal/MagnificationFit.h"
#include "win/widgets/internal/WindowHost.h"

namespace win::test {

ManualClock::ManualClock(std::uint32_t start) : now_(start) {
    InstallClock(this);
}

ManualClock::~ManualClock() {
    InstallClock(nullptr);
}

std::uint32_t ManualClock::Milliseconds() {
    now_ += perRead_;
    return now_;
}

void ManualClock::Advance(std::uint32_t milliseconds) {
    // Step by at most a second so that a long advance still unwraps correctly.
    while (milliseconds > 0) {
        const std::uint32_t step = milliseconds < 1000 ? milliseconds : 1000;
        now_ += step;
        milliseconds -= step;
        FireDueTimers();
    }
}

PretendedScreen::PretendedScreen(int width, int height) {
    PretendScreenArea({width, height});
}

PretendedScreen::~PretendedScreen() {
    PretendScreenArea({});
}

ScriptedAnswers::ScriptedAnswers() {
    InstallModalResponder(this);
}

ScriptedAnswers::~ScriptedAnswers() {
    InstallModalResponder(nullptr);
}

void ScriptedAnswers::Push(int answer) {
    script_.push_back([answer](ModalQuestion&) { return answer; });
}

void ScriptedAnswers::Push(Script script) {
    script_.push_back(std::move(script));
}

int ScriptedAnswers::Answer(ModalQuestion& question) {
    asked_.push_back(question);
    if (script_.empty()) {
        ++unanswered_;
        return IDCANCEL;
    }
    Script next = std::move(script_.front());
    script_.pop_front();
    return next(question);
}

void ProcessMessages() {
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

bool ChooseMenuItem(HWND window, UINT command) {
    WindowHost* host = FindWindowHost(window);
    QAction* action = host && host->InputEnabled() ? host->ActionFor(command) : nullptr;
    if (!action || !action->isEnabled()) return false;
    action->trigger();
    return true;
}

void SendCommand(HWND window, UINT command) {
    SendMessage(window, WM_COMMAND, command, 0);
}

namespace {

std::unique_ptr<QMouseEvent> MouseEvent(QWidget* client, QEvent::Type type, int x, int y) {
    const QPointF local(x, y);
    const QPointF global = client->mapToGlobal(local);
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    return std::make_unique<QMouseEvent>(type, local, global, Qt::LeftButton, held, Qt::NoModifier);
}

void SendMouse(HWND window, QEvent::Type type, int x, int y) {
    WindowHost* host = FindWindowHost(window);
    if (!host || !host->Client()) return;
    QCoreApplication::sendEvent(host->Client(), MouseEvent(host->Client(), type, x, y).get());
}

}  // namespace

void PressAt(HWND window, int x, int y) {
    // The middle of the client pixel's block on screen.
    const int n = GetMagnification(window);
    PressShownAt(window, x * n + n / 2, y * n + n / 2);
}

void DoubleClickAt(HWND window, int x, int y) {
    PressAt(window, x, y);
    const int n = GetMagnification(window);
    SendMouse(window, QEvent::MouseButtonDblClick, x * n + n / 2, y * n + n / 2);
    SendMouse(window, QEvent::MouseButtonRelease, x * n + n / 2, y * n + n / 2);
}

void PressClientKey(HWND window, UINT virtualKey) {
    PressClientKey(window, virtualKey, false);
}

void PressClientKey(HWND window, UINT virtualKey, bool control) {
    WindowHost* host = FindWindowHost(window);
    const int key = QtKeyOfWindowKey(virtualKey, false);
    if (!host || !host->Client() || key == 0) return;
    const Qt::KeyboardModifiers modifiers = control ? Qt::ControlModifier : Qt::NoModifier;
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(host->Client(), &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QCoreApplication::sendEvent(host->Client(), &release);
}

void PressShownAt(HWND window, int x, int y) {
    SendMouse(window, QEvent::MouseButtonPress, x, y);
    SendMouse(window, QEvent::MouseButtonRelease, x, y);
}

namespace {

void MovePointer(HWND window, int x, int y, Qt::KeyboardModifiers modifiers) {
    WindowHost* host = FindWindowHost(window);
    if (!host || !host->Client()) return;
    const int n = GetMagnification(window);
    const QPointF local(x * n + n / 2, y * n + n / 2);
    QMouseEvent move(QEvent::MouseMove, local, host->Client()->mapToGlobal(local), Qt::NoButton,
                     Qt::NoButton, modifiers);
    QCoreApplication::sendEvent(host->Client(), &move);
}

}  // namespace

void MovePointerTo(HWND window, int x, int y) {
    MovePointer(window, x, y, Qt::NoModifier);
}

void MovePointerWithShiftTo(HWND window, int x, int y) {
    MovePointer(window, x, y, Qt::ShiftModifier);
}

void PressDownAt(HWND window, int x, int y) {
    const int n = GetMagnification(window);
    SendMouse(window, QEvent::MouseButtonPress, x * n + n / 2, y * n + n / 2);
}

void DragPointerTo(HWND window, int x, int y) {
    const int n = GetMagnification(window);
    SendMouse(window, QEvent::MouseMove, x * n + n / 2, y * n + n / 2);
}

void ReleaseAt(HWND window, int x, int y) {
    const int n = GetMagnification(window);
    SendMouse(window, QEvent::MouseButtonRelease, x * n + n / 2, y * n + n / 2);
}

void PressShiftedBracket(HWND window, UINT virtualKey) {
    WindowHost* host = FindWindowHost(window);
    const int key = QtKeyOfWindowKey(virtualKey, true);
    if (!host || !host->Client() || key == 0) return;
    QKeyEvent press(QEvent::KeyPress, key, Qt::ShiftModifier);
    QCoreApplication::sendEvent(host->Client(), &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::ShiftModifier);
    QCoreApplication::sendEvent(host->Client(), &release);
}

void PostShiftedBracket(HWND window, UINT virtualKey) {
    WindowHost* host = FindWindowHost(window);
    const int key = QtKeyOfWindowKey(virtualKey, true);
    if (!host || !host->Client() || key == 0) return;
    QCoreApplication::postEvent(host->Client(),
                                new QKeyEvent(QEvent::KeyPress, key, Qt::ShiftModifier));
    QCoreApplication::postEvent(host->Client(),
                                new QKeyEvent(QEvent::KeyRelease, key, Qt::ShiftModifier));
}

void MovePointerAway(HWND window) {
    WindowHost* host = FindWindowHost(window);
    if (!host || !host->Client()) return;
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(host->Client(), &leave);
}

void ShowClientNow(HWND window) {
    if (WindowHost* host = FindWindowHost(window)) host->ShowWaiting();
}

void ExposeClientNow(HWND window) {
    WindowHost* host = FindWindowHost(window);
    if (host && host->Client()) host->Client()->repaint();
}

std::vector<RECT> AreasWaitingToShow(HWND window) {
    std::vector<RECT> areas;
    if (WindowHost* host = FindWindowHost(window)) {
        for (const QRect& r : host->WaitingToShow())
            areas.push_back({r.left(), r.top(), r.right() + 1, r.bottom() + 1});
    }
    return areas;
}

gdi::Bitmap ShownClient(HWND window) {
    WindowHost* host = FindWindowHost(window);
    if (!host || !host->Client() || !host->Frame()) return gdi::Bitmap();
    QWidget* client = host->Client();
    QScreen* screen = client->screen();
    if (!screen) return gdi::Bitmap();
    const QPoint corner = client->mapTo(host->Frame(), QPoint(0, 0));
    const QPixmap picture = screen->grabWindow(host->Frame()->winId(), corner.x(), corner.y(),
                                               client->width(), client->height());
    return gdi::FromQImage(picture.toImage());
}

std::string PointerTipText(HWND window) {
    WindowHost* host = FindWindowHost(window);
    return host ? host->PointerTipText() : std::string();
}

void PostPressAt(HWND window, int x, int y) {
    WindowHost* host = FindWindowHost(window);
    if (!host || !host->Client()) return;
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(host->Client(),
                                    MouseEvent(host->Client(), type, x, y).release());
}

void PostClientKey(HWND window, UINT virtualKey) {
    WindowHost* host = FindWindowHost(window);
    const int key = QtKeyOfWindowKey(virtualKey, false);
    if (!host || !host->Client() || key == 0) return;
    QCoreApplication::postEvent(host->Client(),
                                new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
    QCoreApplication::postEvent(host->Client(),
                                new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
}

void ResizeClient(HWND window, int width, int height) {
    WindowHost* host = FindWindowHost(window);
    if (!host || !host->Frame() || !host->Client()) return;
    const int menuHeight = host->Frame()->height() - host->Client()->height();
    host->Frame()->resize(width, height + menuHeight);
}

void MaximizeWindow(HWND window) {
    WindowHost* host = FindWindowHost(window);
    if (host && host->Frame()) host->Frame()->showMaximized();
}

void CloseThroughFrame(HWND window) {
    WindowHost* host = FindWindowHost(window);
    if (host && host->Frame()) host->Frame()->close();
}

const gdi::Bitmap* ClientBitmap(HWND window) {
    WindowHost* host = FindWindowHost(window);
    return host ? &host->ClientBitmap() : nullptr;
}

std::string FrameTitle(HWND window) {
    WindowHost* host = FindWindowHost(window);
    return host && host->Frame() ? gdi::ToProgramText(host->Frame()->windowTitle()) : std::string();
}

bool FrameHasIcon(HWND window) {
    WindowHost* host = FindWindowHost(window);
    return host && host->Frame() && !host->Frame()->windowIcon().isNull();
}

ShownSize ClientAreaShown(HWND window) {
    WindowHost* host = FindWindowHost(window);
    if (!host || !host->Client()) return {};
    return {host->Client()->width(), host->Client()->height()};
}

std::vector<ShownMenuItem> ShownMenu(HWND window) {
    std::vector<ShownMenuItem> shown;
    WindowHost* host = FindWindowHost(window);
    QMenuBar* bar = host && host->Frame() ? host->Frame()->findChild<QMenuBar*>() : nullptr;
    if (!bar) return shown;
    for (QAction* title : bar->actions()) {
        std::string popup = gdi::ToProgramText(title->text());
        for (QAction* item : title->menu()->actions()) {
            const std::string text = item->isSeparator() ? "-" : gdi::ToProgramText(item->text());
            shown.push_back({popup, text, item->isEnabled(), item->isChecked()});
            popup.clear();
        }
    }
    return shown;
}

namespace {

// Calls `action` once the message loop runs (not from waits before it).
void WhenLoopRuns(std::function<void()> action) {
    QTimer::singleShot(0, qApp, [action = std::move(action)]() mutable {
        if (QThread::currentThread()->loopLevel() > 0)
            action();
        else
            WhenLoopRuns(std::move(action));
    });
}

}  // namespace

gdi::Bitmap ClipboardPicture() {
    const QImage image = QGuiApplication::clipboard()->image();
    return image.isNull() ? gdi::Bitmap() : gdi::FromQImage(image);
}

bool SaveScreenshot(HWND window, const std::string& path) {
    WindowHost* host = FindWindowHost(window);
    if (!host || !host->Frame()) return false;
    QWidget* frame = host->Frame();
    QScreen* screen = frame->screen();
    if (!screen) return false;
    const QRect area = frame->frameGeometry();
    const QPixmap picture = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    return picture.save(QString::fromStdString(path), "PNG");
}

void RunWithWatchdog(TApplication& app, std::function<void()> atStart, int timeoutMilliseconds) {
    WhenLoopRuns(std::move(atStart));
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QApplication::exit(99); });
    watchdog.start(timeoutMilliseconds);
    app.Run();
}

}  // namespace win::test
