#include "ScrollBar.h"

#include <QScrollBar>
#include <algorithm>

#include "win/messaging/internal/WindowRegistry.h"
#include "win/widgets/internal/WindowHost.h"

namespace {

QScrollBar* BarOf(HWND window) {
    win::WindowHost* host = win::FindWindowHost(window);
    return host ? qobject_cast<QScrollBar*>(host->Widget()) : nullptr;
}

}  // namespace

TScrollBar::TScrollBar(TWindowsObject* parent, int resourceId, TModule* module)
    : TControl(parent, resourceId, module) {
    EnableTransfer();
}

void TScrollBar::SetupWindow() {
    TControl::SetupWindow();
    if (QScrollBar* bar = BarOf(HWindow)) {
        bar->setSingleStep(LineMagnitude);
        bar->setPageStep(PageMagnitude);
        SetRange(0, 100);
    }
}

void TScrollBar::SetRange(int low, int high) {
    if (QScrollBar* bar = BarOf(HWindow)) bar->setRange(low, high);
}

void TScrollBar::GetRange(int& low, int& high) {
    QScrollBar* bar = BarOf(HWindow);
    low = bar ? bar->minimum() : 0;
    high = bar ? bar->maximum() : 0;
}

void TScrollBar::SetPosition(int position) {
    QScrollBar* bar = BarOf(HWindow);
    if (!bar) return;
    const int clamped = std::clamp(position, bar->minimum(), bar->maximum());
    if (clamped != bar->value()) bar->setValue(clamped);
}

int TScrollBar::GetPosition() {
    QScrollBar* bar = BarOf(HWindow);
    return bar ? bar->value() : 0;
}

int TScrollBar::DeltaPos(int delta) {
    SetPosition(GetPosition() + delta);
    return GetPosition();
}

WORD TScrollBar::Transfer(void* buffer, WORD direction) {
    auto* data = static_cast<TScrollBarData*>(buffer);
    if (data && direction == TF_GETDATA) {
        GetRange(data->LowValue, data->HighValue);
        data->Position = GetPosition();
    } else if (data && direction == TF_SETDATA) {
        SetRange(data->LowValue, data->HighValue);
        SetPosition(data->Position);
    }
    return sizeof(TScrollBarData);
}
