#include "Magnification.h"

#include <algorithm>

#include "WindowHost.h"
#include "WindowRegistry.h"

int GetMagnification(HWND window) {
    const win::WindowHost* host = win::FindWindowHost(window);
    return host ? host->magnification() : MinMagnification;
}

bool SetMagnification(HWND window, int factor) {
    win::WindowHost* host = win::FindWindowHost(window);
    if (!host || !host->frame() || !host->client() || host->parent()) return false;
    host->SetMagnification(std::clamp(factor, MinMagnification, MaxMagnification));
    return true;
}
