#include "gdi/internal/Stroke.h"

namespace gdi::detail {
namespace {

// Dash patterns of 1-pixel pens: run lengths, on and off alternately.
constexpr std::uint8_t Dash[] = {6, 2, 0};
constexpr std::uint8_t Dot[] = {2, 2, 0};
constexpr std::uint8_t DashDot[] = {6, 2, 2, 2, 0};
constexpr std::uint8_t DashDotDot[] = {6, 2, 2, 2, 2, 2, 0};

const std::uint8_t* DashesOf(const Pen& pen) {
    if (pen.width > 1) return nullptr;  // wide pens always draw solid
    switch (pen.style) {
        case PS_DASH:
            return Dash;
        case PS_DOT:
            return Dot;
        case PS_DASHDOT:
            return DashDot;
        case PS_DASHDOTDOT:
            return DashDotDot;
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

void Stroke::PlotSquare(int x, int y) {
    const int low = -(width_ - 1) / 2;
    for (int row = 0; row < width_; ++row) {
        canvas_.FillSpan(y + low + row, x + low, x + low + width_, Ink::Pen);
    }
}

void Stroke::Line(POINT a, POINT b) {
    if (!visible_) return;
    const std::int64_t length =
        std::max(std::llabs(std::int64_t{b.x} - a.x), std::llabs(std::int64_t{b.y} - a.y));
    if (dashes_ == nullptr && width_ == 1 && canvas_.Copies()) {
        canvas_.ThinLine(a, b);
    } else if (dashes_ == nullptr) {
        TraceLine(a.x, a.y, b.x, b.y, canvas_.Bounds(), width_,
                  [this](int x, int y, std::int64_t) { Plot(x, y); });
    } else {
        TraceLine(a.x, a.y, b.x, b.y, canvas_.Bounds(), width_,
                  [this](int x, int y, std::int64_t t) {
                      if (DashIsOn(dashes_, phase_ + t)) {
                          canvas_.Dot(x, y, Ink::Pen);
                      } else if (opaqueGaps_) {
                          canvas_.Dot(x, y, Ink::Gap);
                      }
                  });
    }
    phase_ += length;
}

}  // namespace gdi::detail
