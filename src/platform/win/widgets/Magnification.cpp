#include "Magnification.h"

#include <algorithm>

#include "win/messaging/internal/WindowRegistry.h"
#include "win/widgets/internal/WindowHost.h"

int GetMagnification(HWND window) {
    const win::WindowHost* host = win::FindWindowHost(window);
    return host ? host->Magnification() : MinMagnification;
}

int LargestMagnification(HWND window) {
    win::WindowHost* host = win::FindWindowHost(window);
    if (!host || !host->Frame() || !host->Client() || host->Parent()) return MinMagnification;
    return host->LargestMagnification();
}

bool SetMagnification(HWND window, int factor) {
    win::WindowHost* host = win::FindWindowHost(window);
    if (!host || !host->Frame() || !host->Client() || host->Parent()) return false;
    host->SetMagnification(std::clamp(factor, MinMagnification, MaxMagnification));
    return true;
}
