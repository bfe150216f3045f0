// Key to settled picture, as a user on a desktop feels it: sends a key to a window through the
// XTest extension and waits for the screen to settle, many times, and prints the median and the
// 90th percentile of the time from the key to the last change of the window's region.
//
//   bench_key_to_picture WINDOW_ID [KEYS [KEYSYM_NAME...]]
//
// The server reports every change to the screen (the Damage extension, on the root window); the
// picture has settled when none has come for QuietMs. The region is then read back and compared
// with what it showed before the key, so a key that changed nothing counts as a failure rather
// than as a fast picture. The keys named are sent in turn (Left and Right by default, so the
// picture moves back and forth).

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// No change for this long: the picture has settled.
constexpr int QuietMs = 150;
// A key that brings no change within this long has failed.
constexpr int GiveUpMs = 3000;

struct ScreenArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

ScreenArea OnScreen(Display* display, Window window) {
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window, &attributes);
    Window child = 0;
    ScreenArea region{0, 0, attributes.width, attributes.height};
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &region.x, &region.y,
                          &child);
    return region;
}

// The region's pixels as the screen shows them now.
std::vector<char> ReadRegion(Display* display, const ScreenArea& region) {
    XImage* image = XGetImage(display, DefaultRootWindow(display), region.x, region.y,
                              static_cast<unsigned>(region.width),
                              static_cast<unsigned>(region.height), AllPlanes, ZPixmap);
    if (image == nullptr) return {};
    std::vector<char> pixels(image->data,
                             image->data + static_cast<std::size_t>(image->bytes_per_line) *
                                               static_cast<std::size_t>(image->height));
    XDestroyImage(image);
    return pixels;
}

bool Meets(const XRectangle& area, const ScreenArea& region) {
    return area.x < region.x + region.width && area.x + area.width > region.x &&
           area.y < region.y + region.height && area.y + area.height > region.y;
}

// Waits up to `ms` for the server's next event; false when none came.
bool WaitForEvent(Display* display, int ms) {
    if (XPending(display) > 0) return true;
    pollfd descriptor{ConnectionNumber(display), POLLIN, 0};
    return poll(&descriptor, 1, ms) > 0 && XPending(display) > 0;
}

// Drains the events that have come; true when one of them changed the region.
bool TakeChanges(Display* display, int damageEvent, const ScreenArea& region) {
    bool changed = false;
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != damageEvent + XDamageNotify) continue;
        const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
        if (Meets(damage.area, region)) changed = true;
    }
    return changed;
}

// Waits until the screen has been still for QuietMs.
void WaitUntilStill(Display* display, int damageEvent, const ScreenArea& region) {
    while (WaitForEvent(display, QuietMs))
        TakeChanges(display, damageEvent, region);
}

// Milliseconds from the key to the last change of the region, or a negative value when the key
// changed nothing.
double KeyToSettled(Display* display, int damageEvent, const ScreenArea& region, KeyCode key) {
    WaitUntilStill(display, damageEvent, region);
    const std::vector<char> before = ReadRegion(display, region);
    const Clock::time_point sent = Clock::now();
    XTestFakeKeyEvent(display, key, True, CurrentTime);
    XTestFakeKeyEvent(display, key, False, CurrentTime);
    XFlush(display);
    Clock::time_point lastChange = sent;
    bool changed = false;
    while (true) {
        const int waitMs = changed ? QuietMs : GiveUpMs;
        if (!WaitForEvent(display, waitMs)) break;
        const Clock::time_point now = Clock::now();
        if (TakeChanges(display, damageEvent, region)) {
            lastChange = now;
            changed = true;
        }
        if (!changed && now - sent > std::chrono::milliseconds(GiveUpMs)) break;
    }
    if (!changed || ReadRegion(display, region) == before) return -1.0;
    return std::chrono::duration<double, std::milli>(lastChange - sent).count();
}

double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    const std::size_t index =
        static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s WINDOW_ID [KEYS [KEYSYM_NAME...]]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    int damageEvent = 0;
    int damageError = 0;
    int xtestEvent = 0;
    int xtestError = 0;
    int major = 0;
    int minor = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError) ||
        !XTestQueryExtension(display, &xtestEvent, &xtestError, &major, &minor)) {
        std::fprintf(stderr, "the X server lacks the Damage or XTest extension\n");
        return 1;
    }
    const Window window = std::strtoul(argv[1], nullptr, 0);
    const int keys = argc > 2 ? std::atoi(argv[2]) : 50;
    std::vector<KeyCode> keyCodes;
    for (int i = 3; i < argc; ++i)
        keyCodes.push_back(XKeysymToKeycode(display, XStringToKeysym(argv[i])));
    if (keyCodes.empty()) {
        keyCodes = {XKeysymToKeycode(display, XStringToKeysym("Left")),
                    XKeysymToKeycode(display, XStringToKeysym("Right"))};
    }
    const ScreenArea region = OnScreen(display, window);
    XDamageCreate(display, DefaultRootWindow(display), XDamageReportRawRectangles);
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XSync(display, False);

    std::vector<double> times;
    int failed = 0;
    for (int i = 0; i < keys; ++i) {
        const double ms = KeyToSettled(display, damageEvent, region,
                                       keyCodes[static_cast<std::size_t>(i) % keyCodes.size()]);
        if (ms < 0) {
            ++failed;
        } else {
            times.push_back(ms);
        }
    }
    XCloseDisplay(display);
    std::printf("region %dx%d+%d+%d keys %d changed %zu", region.width, region.height, region.x,
                region.y, keys, times.size());
    if (!times.empty()) {
        std::printf(" median_ms %.2f p90_ms %.2f min_ms %.2f max_ms %.2f", Percentile(times, 0.5),
                    Percentile(times, 0.9), Percentile(times, 0.0), Percentile(times, 1.0));
    }
    std::printf("\n");
    return failed == 0 ? 0 : 1;
}
