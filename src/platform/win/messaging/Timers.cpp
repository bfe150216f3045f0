#include "Timers.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <cassert>
#include <chrono>
#include <map>
#include <memory>

#include "Clock.h"
#include "Messages.h"
#include "PauseState.h"
#include "win/messaging/internal/WindowRegistry.h"

namespace win {

namespace {

class SystemClock final : public Clock {
public:
    std::uint32_t Milliseconds() override {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
        return static_cast<std::uint32_t>(ms);
    }
    bool DrivesTimers() const override { return true; }
    // Waits in an event loop of its own, so that windows opened or drawn on just before reach
    // the screen; the pause drops the input that arrives meanwhile.
    void Wait(std::uint32_t milliseconds) override {
        QEventLoop loop;
        QTimer::singleShot(std::chrono::milliseconds(milliseconds), &loop, &QEventLoop::quit);
        loop.exec();
    }
};

SystemClock systemClock;
Clock* installedClock = &systemClock;
int failuresToCome = 0;

struct TimerKey {
    std::uint32_t window = 0;
    UINT id = 0;
    auto operator<=>(const TimerKey&) const = default;
};

// A timer may be stopped from its own tick handler, inside the QTimer's signal: the QTimer then
// goes when the loop next runs.
struct LaterDeleter {
    void operator()(QTimer* timer) const {
        timer->stop();
        timer->deleteLater();
    }
};

struct Timer {
    UINT period = 0;                               // milliseconds
    std::uint64_t nextDue = 0;                     // in the clock's milliseconds, unwrapped
    std::unique_ptr<QTimer, LaterDeleter> qtimer;  // only when the clock drives timers
};

std::map<TimerKey, Timer>& Timers() {
    static std::map<TimerKey, Timer> timers;
    return timers;
}

// The clock's reading, unwrapped so that due times keep their order across a wrap.
std::uint32_t lastReading = 0;
std::uint64_t wraps = 0;

std::uint64_t Now() {
    const std::uint32_t reading = installedClock->Milliseconds();
    if (reading < lastReading) wraps += std::uint64_t{1} << 32;
    lastReading = reading;
    return wraps | reading;
}

void Tick(HWND window, UINT id) {
    // A busy program misses its ticks.
    if (IsPaused()) return;
    SendMessage(window, WM_TIMER, id, 0);
}

// Runs the timer from the message loop when the clock drives timers.
void Schedule(TimerKey key, Timer& timer) {
    timer.nextDue = Now() + timer.period;
    timer.qtimer.reset();
    if (!installedClock->DrivesTimers()) return;
    timer.qtimer.reset(new QTimer);
    timer.qtimer->setInterval(static_cast<int>(timer.period));
    QObject::connect(timer.qtimer.get(), &QTimer::timeout,
                     [key] { Tick(HWND{key.window}, key.id); });
    timer.qtimer->start();
}

}  // namespace

void InstallClock(Clock* clock) {
    installedClock = clock ? clock : &systemClock;
    lastReading = installedClock->Milliseconds();
    wraps = 0;
    for (auto& [key, timer] : Timers())
        Schedule(key, timer);
}

void KillTimersOf(HWND window) {
    std::erase_if(Timers(), [&](const auto& entry) { return entry.first.window == window.value; });
}

void FireDueTimers() {
    for (;;) {
        const std::uint64_t now = Now();
        auto due = Timers().end();
        for (auto it = Timers().begin(); it != Timers().end(); ++it) {
            if (it->second.nextDue <= now &&
                (due == Timers().end() || it->second.nextDue < due->second.nextDue)) {
                due = it;
            }
        }
        if (due == Timers().end()) return;
        due->second.nextDue += due->second.period;
        const TimerKey key = due->first;
        Tick(HWND{key.window}, key.id);
    }
}

void FailNextTimers(int count) {
    failuresToCome = count;
}

namespace {

// While installed, the clicks, keys and wheel turns given to any window are thrown away.
class InputDropper final : public QObject {
public:
    InputDropper() { QCoreApplication::instance()->installEventFilter(this); }
    ~InputDropper() override { QCoreApplication::instance()->removeEventFilter(this); }
    InputDropper(const InputDropper&) = delete;
    InputDropper& operator=(const InputDropper&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::NonClientAreaMouseButtonPress:
            case QEvent::NonClientAreaMouseButtonRelease:
            case QEvent::NonClientAreaMouseButtonDblClick:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::ShortcutOverride:
            case QEvent::Shortcut:
            case QEvent::Wheel:
            case QEvent::ContextMenu:
                return true;
            default:
                return QObject::eventFilter(watched, event);
        }
    }
};

}  // namespace

void Pause(DWORD milliseconds) {
    const bool nested = IsPaused();
    SetPaused(true);
    {
        // Input given while the program is busy is not carried out later: what queued up before
        // the pause and what comes during it are dropped.
        const InputDropper dropper;
        QCoreApplication::processEvents();
        installedClock->Wait(milliseconds);
        QCoreApplication::processEvents();
    }
    // The ticks that fell due meanwhile are gone, not owed.
    const std::uint64_t now = Now();
    for (auto& entry : Timers()) {
        Timer& timer = entry.second;
        if (timer.nextDue <= now)
            timer.nextDue += ((now - timer.nextDue) / timer.period + 1) * timer.period;
    }
    if (!nested) SetPaused(false);
}

}  // namespace win

UINT SetTimer(HWND window, UINT id, UINT elapse, TIMERPROC callback) {
    assert(!callback && "ticks go to the window; callbacks are not supported");
    if (callback || !win::FindMessageTarget(window)) return 0;
    if (win::failuresToCome > 0) {
        --win::failuresToCome;
        return 0;
    }
    const win::TimerKey key{window.value, id};
    win::Timer& timer = win::Timers()[key];
    timer.period = elapse > 0 ? elapse : 1;
    win::Schedule(key, timer);
    return id != 0 ? id : 1;
}

bool KillTimer(HWND window, UINT id) {
    return win::Timers().erase({window.value, id}) > 0;
}

DWORD GetTickCount() {
    return win::installedClock->Milliseconds();
}
