#pragma once
// Where a place's ground stands on the 3D view looking between the quarter directions: its
// position on the turned square of ground the view shows, laid on the trapezoid the view's city
// labels follow, in whole client pixels. The labels and the draped path both stand on it, so that
// they agree with each other at every heading.

#include <optional>

#include "MainWindowState.h"
#include "TurnedWalk.h"
#include "gdi/GdiTypes.h"

namespace perspective {

// The 3D view's trapezoid as the labels follow it, for a panel of h3 pixels high.
struct LabelTrapezoid {
    int h3;
    int wf3;  // width of the 3D view's off-screen surface
    int q;    // surface column shown at the panel's left edge
    int fw;   // cells across the view
    int fh;   // cells from back to front

    // The base line of the row drow cells in front of the back row.
    int BaseLine(double drow) const;
    // The surface column of a point dcol cells right of the row's first sample on base line yb.
    int Column(int yb, double dcol) const;
};

// For a panel `panelWidth` x `panelHeight` whose view is `across` x `deep` cells.
LabelTrapezoid LabelTrapezoidOf(int panelWidth, int panelHeight, int across, int deep);

class TurnedPlacement {
public:
    // Empty when the view has no panel or focus area to stand on. Takes the state's heading,
    // focus area and panel, and the vertical scale the view was drawn at (pixels per hundred feet).
    static std::optional<TurnedPlacement> Of(const MainWindowState& state, float verticalScale);

    // The client pixel of the ground at `place`, `hundreds` hundred feet high; empty off the
    // turned square the view shows.
    std::optional<POINT> At(GridPoint place, double hundreds) const;

private:
    TurnedPlacement(const MainWindowState& state, const TurnedWalk& walk, float verticalScale);

    TurnedWalk walk_;
    LabelTrapezoid shape_;
    int left_;  // the panel's client position
    int top_;
    double verticalScale_;
};

}  // namespace perspective
