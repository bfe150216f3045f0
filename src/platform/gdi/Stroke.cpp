/*
 * Draws the lines of a path with the pen and background mode taken from a device context at
 * construction. line() hands plain one-pixel lines to the canvas, stamps squares for other solid
 * pens, and sets dashed pixels one by one. phase_ adds up the lengths of the lines drawn, so a
 * path needs one Stroke and its lines in path order for the dashes to run on.
 */
#include "gdi/internal/Stroke.h"

namespace gdi::detail {
namespace {

// Dash patterns of 1-pixel pens: run lengths, on and off alternately.
constexpr std::uint8_t kDash[] = {6, 2, 0};
// The closing 0 ends the loops in DashIsOn. Runs come in on/off pairs, so the pattern starts with
// "on" again after each period, here 4 pixels.
constexpr std::uint8_t kDot[] = {2, 2, 0};
constexpr std::uint8_t kDashDot[] = {6, 2, 2, 2, 0};
constexpr std::uint8_t kDashDotDot[] = {6, 2, 2, 2, 2, 2, 0};

const std::uint8_t* DashesOf(const Pen& pen) {
    if (pen.width > 1) return nullptr;  // wide pens always draw solid
    switch (pen.style) {
        case PS_DASH:
            return kDash;
        case PS_DOT:
            return kDot;
        case PS_DASHDOT:
            return kDashDot;
        case PS_DASHDOTDOT:
            return kDashDotDot;
        default:
            return nullptr;
    }
}

// Whether pixel `index` of a dashed path is drawn (on) or a gap.
bool DashIsOn(const std::uint8_t* dashes, std::int64_t index) {
    int period = 0;
    for (const std::uint8_t* d = dashes; *d != 0; ++d)
        period += *d;
    // With kDash the period is 8: index 15 gives 7, which is past the run of 6 and falls in the
    // gap of 2. Index 16 gives 0 and is on again.
    std::int64_t position = index % period;
    bool on = true;
    for (const std::uint8_t* d = dashes; *d != 0; ++d, on = !on) {
        if (position < *d) return on;
        position -= *d;
    }
    return on;
}

}  // namespace

// Without a pen the stroke is invisible, as with PS_NULL; width 1 and null dashes then merely fill
// the fields.
Stroke::Stroke(Canvas& canvas, const DeviceContext& dc)
    : canvas_(canvas),
      visible_(dc.penObject != nullptr && dc.penObject->style != PS_NULL),
      width_(dc.penObject != nullptr ? dc.penObject->width : 1),
      dashes_(dc.penObject != nullptr ? DashesOf(*dc.penObject) : nullptr),
      opaqueGaps_(dc.bkMode == OPAQUE) {}

void Stroke::plotSquare(int x, int y) {
    // The division rounds towards zero: width 3 covers x - 1 to x + 1, width 4 covers x - 1 to x +
    // 2, so an even width has its extra pixel to the right and below.
    const int low = -(width_ - 1) / 2;
    for (int row = 0; row < width_; ++row) {
        canvas_.span(y + low + row, x + low, x + low + width_, Ink::Pen);
    }
}

void Stroke::line(POINT a, POINT b) {
    if (!visible_) return;
    const std::int64_t length =
        std::max(std::llabs(std::int64_t{b.x} - a.x), std::llabs(std::int64_t{b.y} - a.y));
    if (dashes_ == nullptr && width_ == 1 && canvas_.copies()) {
        canvas_.thinLine(a, b);
    } else if (dashes_ == nullptr) {
        TraceLine(a.x, a.y, b.x, b.y, canvas_.bounds(), width_,
                  [this](int x, int y, std::int64_t) { plot(x, y); });
    } else {
        TraceLine(a.x, a.y, b.x, b.y, canvas_.bounds(), width_,
                  [this](int x, int y, std::int64_t t) {
                      if (DashIsOn(dashes_, phase_ + t)) {
                          canvas_.dot(x, y, Ink::Pen);
                      } else if (opaqueGaps_) {
                          // Gap pixels are painted in OPAQUE mode; otherwise the target shows
                          // through.
                          canvas_.dot(x, y, Ink::Gap);
                      }
                  });
    }
    // Counts the longer axis, not the pixels that reached the canvas, so clipping does not shift
    // the dashes: (0, 0) to (10, 4) adds 10.
    phase_ += length;
}

}  // namespace gdi::detail
