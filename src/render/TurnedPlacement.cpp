#include "TurnedPlacement.h"

#include "terrain/GridArithmetic.h"
#include "view/ViewHeading.h"

namespace perspective {

int LabelTrapezoid::BaseLine(double drow) const {
    return Truncate(drow / fh * 0.66 * h3 + h3 * 0.33);
}

int LabelTrapezoid::Column(int yb, double dcol) const {
    const double t = static_cast<float>((yb - h3 * 0.33) * 1.5 / h3);
    const int xL = Truncate(q * (1 - t));
    const int xR = Truncate(wf3 * (1 - (1 - t) * 0.1));
    return Truncate(dcol / fw * (xR - xL) + xL);
}

LabelTrapezoid LabelTrapezoidOf(int panelWidth, int panelHeight, int across, int deep) {
    const int wf3 = Truncate(panelWidth * 1.25);
    return {panelHeight, wf3, wf3 / 10, across, deep};
}

std::optional<TurnedPlacement> TurnedPlacement::Of(const MainWindowState& state,
                                                   float verticalScale) {
    const Rect16& v = state.View3DRect;
    if (v.right <= v.left || v.bottom <= v.top) return std::nullopt;
    if (state.FocusWidthCells <= 0 || state.FocusHeightCells <= 0) return std::nullopt;
    return TurnedPlacement(
        state,
        TurnedWalkOf(DegreesOf({state.LookDirection, state.LookTurn}), state.FocusRect,
                     state.FocusWidthCells, state.FocusHeightCells),
        verticalScale);
}

TurnedPlacement::TurnedPlacement(const MainWindowState& state, const TurnedWalk& walk,
                                 float verticalScale)
    : walk_(walk),
      shape_(LabelTrapezoidOf(state.View3DRect.right - state.View3DRect.left,
                              state.View3DRect.bottom - state.View3DRect.top, walk.acrossCells,
                              walk.deepCells)),
      left_(state.View3DRect.left),
      top_(state.View3DRect.top),
      verticalScale_(static_cast<double>(verticalScale)) {}

std::optional<POINT> TurnedPlacement::At(GridPoint place, double hundreds) const {
    const TurnedOffset offset = TurnedOffsetOf(walk_, place);
    if (offset.across < 0 || offset.across > shape_.fw || offset.deep < 0 ||
        offset.deep > shape_.fh)
        return std::nullopt;
    const int yb = shape_.BaseLine(offset.deep);
    const int x = shape_.Column(yb, offset.across);
    const int y = Truncate(yb - hundreds * verticalScale_) + top_;
    return POINT{x - shape_.q + left_, y};
}

}  // namespace perspective
