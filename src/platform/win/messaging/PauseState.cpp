#include "PauseState.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <utility>
#include <vector>

namespace win {

namespace {
bool paused = false;
std::vector<std::function<void()>> heldBack;
}  // namespace

bool IsPaused() {
    return paused;
}

void RunWhenNotPaused(std::function<void()> work) {
    if (paused)
        heldBack.push_back(std::move(work));
    else
        work();
}

void SetPaused(bool pause) {
    paused = pause;
    if (pause) return;
    for (auto& work : std::exchange(heldBack, {}))
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work),
                                  Qt::QueuedConnection);
}

}  // namespace win
