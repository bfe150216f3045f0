#include "ProfileChart.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "gdi/Gdi.h"
#include "palette/Colors.h"
#include "paths/DecimalText.h"

namespace {

constexpr int MarginSide = 64;
constexpr int MarginTop = 58;
constexpr int MarginBottom = 36;
constexpr int TickLength = 4;

constexpr COLORREF GridColor = 0x00D8D8D8;
constexpr COLORREF GroundFill = 0x0098CCE4;
constexpr COLORREF GroundLine = 0x00204070;
constexpr COLORREF TrackLine = 0x00C04000;
constexpr COLORREF HighestColor = 0x000000C0;
constexpr COLORREF LowestColor = 0x00008000;

// The smallest of `steps` that cuts `range` into at most `most` intervals.
double StepFor(double range, std::initializer_list<double> steps, int most) {
    for (const double step : steps)
        if (range / step <= most) return step;
    return *(steps.end() - 1) * std::ceil(range / most / *(steps.end() - 1));
}

double MilesStep(double miles) {
    return StepFor(miles, {0.05, 0.1, 0.2, 0.25, 0.5, 1, 2, 2.5, 5, 10, 20, 25, 50, 100, 200}, 8);
}

double KilometreStep(double kilometres) {
    return StepFor(kilometres, {0.1, 0.2, 0.5, 1, 2, 5, 10, 20, 50, 100, 200, 500}, 8);
}

double FeetStep(double feet) {
    return StepFor(feet, {50, 100, 200, 250, 500, 1000, 2000, 2500, 5000, 10000}, 6);
}

double MetreStep(double metres) {
    return StepFor(metres, {20, 50, 100, 200, 250, 500, 1000, 2000, 5000}, 6);
}

// A step's multiple written with as many decimals as the step needs.
std::string StepText(double value, double step) {
    const int decimals = step >= 1 ? 0 : step >= 0.1 && std::fmod(step * 10, 1) == 0 ? 1 : 2;
    return decimals == 0 ? Grouped(value) : Decimal(value, decimals);
}

std::string DistanceText(double metres) {
    const double miles = metres / MetresPerMile;
    const double km = metres / 1000.0;
    return Decimal(miles, miles < 100 ? 2 : 1) + " mi (" + Decimal(km, km < 100 ? 2 : 1) + " km)";
}

std::string HeightText(double feet) {
    return Grouped(feet) + " ft (" + Grouped(feet * MetresPerFoot) + " m)";
}

// The drawing objects of one step, put back and deleted when it ends.
class Tools {
public:
    Tools(HDC dc, COLORREF pen, int width, COLORREF brush, bool nullBrush = false)
        : dc_(dc),
          pen_(CreatePen(PS_SOLID, width, pen)),
          brush_(nullBrush ? HBRUSH{} : CreateSolidBrush(brush)),
          keptPen_(SelectObject(dc, pen_)),
          keptBrush_(SelectObject(dc, nullBrush ? HBRUSH{GetStockObject(NULL_BRUSH)} : brush_)) {}
    ~Tools() {
        SelectObject(dc_, keptBrush_);
        SelectObject(dc_, keptPen_);
        if (brush_) DeleteObject(brush_);
        DeleteObject(pen_);
    }
    Tools(const Tools&) = delete;
    Tools& operator=(const Tools&) = delete;

private:
    HDC dc_;
    HPEN pen_;
    HBRUSH brush_;
    HPEN keptPen_;
    HBRUSH keptBrush_;
};

void Text(HDC dc, int x, int y, unsigned align, const std::string& text) {
    SetTextAlign(dc, align);
    TextOut(dc, x, y, text);
}

void DrawGrid(HDC dc, const ProfileChartScale& s) {
    const Tools tools(dc, GridColor, 1, 0, true);
    for (double feet = s.lowFeet; feet <= s.highFeet + 1e-6; feet += s.feetStep) {
        const int y = s.YOf(feet);
        MoveTo(dc, s.left, y);
        LineTo(dc, s.right, y);
    }
    const double miles = s.metres / MetresPerMile;
    for (double mile = 0; mile <= miles + 1e-9; mile += s.mileStep) {
        const int x = s.XOf(mile * MetresPerMile);
        MoveTo(dc, x, s.top);
        LineTo(dc, x, s.bottom);
    }
}

// Feet and miles on the grid lines; metres and kilometres on ticks of their own.
void DrawAxes(HDC dc, const ProfileChartScale& s) {
    const Tools tools(dc, Black, 1, 0, true);
    Rectangle(dc, s.left, s.top, s.right + 1, s.bottom + 1);
    for (double feet = s.lowFeet; feet <= s.highFeet + 1e-6; feet += s.feetStep)
        Text(dc, s.left - TickLength - 2, s.YOf(feet) - 6, TA_RIGHT | TA_TOP,
             StepText(feet, s.feetStep));
    const double miles = s.metres / MetresPerMile;
    for (double mile = 0; mile <= miles + 1e-9; mile += s.mileStep)
        Text(dc, s.XOf(mile * MetresPerMile), s.bottom + 4, TA_CENTER | TA_TOP,
             StepText(mile, s.mileStep));
    const double lowMetres = s.lowFeet * MetresPerFoot, highMetres = s.highFeet * MetresPerFoot;
    const double metreStep = MetreStep(highMetres - lowMetres);
    for (double m = std::ceil(lowMetres / metreStep) * metreStep; m <= highMetres + 1e-6;
         m += metreStep) {
        const int y = s.YOf(m / MetresPerFoot);
        MoveTo(dc, s.right, y);
        LineTo(dc, s.right + TickLength, y);
        Text(dc, s.right + TickLength + 2, y - 6, TA_LEFT | TA_TOP, StepText(m, metreStep));
    }
    const double kmStep = KilometreStep(s.metres / 1000.0);
    for (double km = 0; km <= s.metres / 1000.0 + 1e-9; km += kmStep) {
        const int x = s.XOf(km * 1000.0);
        MoveTo(dc, x, s.top - TickLength);
        LineTo(dc, x, s.top);
        Text(dc, x, s.top - TickLength - 14, TA_CENTER | TA_TOP, StepText(km, kmStep));
    }
    Text(dc, s.left - 8, s.top - 18, TA_RIGHT | TA_TOP, "ft");
    Text(dc, s.right + 8, s.top - 18, TA_LEFT | TA_TOP, "m");
    Text(dc, s.right + 8, s.bottom + 4, TA_LEFT | TA_TOP, "mi");
    Text(dc, s.right + 8, s.top - TickLength - 30, TA_LEFT | TA_TOP, "km");
}

void DrawGround(HDC dc, const Profile& profile, const ProfileChartScale& s) {
    std::vector<POINT> line;
    line.reserve(profile.points.size() + 2);
    for (const ProfilePoint& p : profile.points) {
        const POINT at{s.XOf(p.distanceMetres), s.YOf(p.groundFeet)};
        if (!line.empty() && line.back().x == at.x && line.back().y == at.y) continue;
        line.push_back(at);
    }
    {
        std::vector<POINT> area = line;
        area.push_back({line.back().x, s.bottom});
        area.push_back({line.front().x, s.bottom});
        const Tools tools(dc, GroundFill, 1, GroundFill);
        Polygon(dc, area.data(), static_cast<int>(area.size()));
    }
    const Tools tools(dc, GroundLine, 2, 0, true);
    if (line.size() > 1) Polyline(dc, line.data(), static_cast<int>(line.size()));
}

void DrawTrackHeights(HDC dc, const Profile& profile, const ProfileChartScale& s) {
    const Tools tools(dc, TrackLine, 1, 0, true);
    // What the second line is, at the plot's bottom right.
    MoveTo(dc, s.right - 150, s.bottom - 10);
    LineTo(dc, s.right - 130, s.bottom - 10);
    SetTextColor(dc, TrackLine);
    Text(dc, s.right - 126, s.bottom - 17, TA_LEFT | TA_TOP, "the track's own heights");
    SetTextColor(dc, Black);
    std::vector<POINT> run;
    const auto flush = [&] {
        if (run.size() > 1) Polyline(dc, run.data(), static_cast<int>(run.size()));
        run.clear();
    };
    for (const ProfilePoint& p : profile.points) {
        if (!p.trackElevationMetres) {
            flush();
            continue;
        }
        run.push_back({s.XOf(p.distanceMetres), s.YOf(*p.trackElevationMetres / MetresPerFoot)});
    }
    flush();
}

// A triangle on the point, pointing up for the highest and down for the lowest, with its height.
void DrawExtreme(HDC dc, const ProfilePoint& p, const ProfileChartScale& s, bool highest) {
    const int x = s.XOf(p.distanceMetres);
    const int y = s.YOf(p.groundFeet);
    const int d = highest ? -1 : 1;
    const POINT mark[] = {{x, y}, {x - 5, y + 9 * d}, {x + 5, y + 9 * d}};
    const COLORREF color = highest ? HighestColor : LowestColor;
    const Tools tools(dc, color, 1, color);
    Polygon(dc, mark, 3);
    SetTextColor(dc, color);
    const bool rightHalf = x > (s.left + s.right) / 2;
    Text(dc, rightHalf ? x - 8 : x + 8, highest ? y - 14 : y + 2,
         (rightHalf ? TA_RIGHT : TA_LEFT) | TA_TOP,
         (highest ? "highest " : "lowest ") + Grouped(p.groundFeet) + " ft");
    SetTextColor(dc, Black);
}

void DrawMarked(HDC dc, const ProfilePoint& p, const ProfileChartScale& s) {
    const int x = s.XOf(p.distanceMetres);
    const int y = s.YOf(p.groundFeet);
    {
        const Tools tools(dc, Black, 1, 0, true);
        MoveTo(dc, x, s.top);
        LineTo(dc, x, s.bottom);
    }
    const Tools tools(dc, Black, 1, White);
    Ellipse(dc, x - 4, y - 4, x + 5, y + 5);
    const bool rightHalf = x > (s.left + s.right) / 2;
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, White);
    Text(dc, rightHalf ? x - 6 : x + 6, s.top + 4, (rightHalf ? TA_RIGHT : TA_LEFT) | TA_TOP,
         PointText(p));
    SetBkMode(dc, TRANSPARENT);
}

void DrawTotals(HDC dc, const Profile& profile, int width) {
    const ProfileTotals& t = profile.totals;
    const ProfilePoint& high = profile.points[t.highest];
    const ProfilePoint& low = profile.points[t.lowest];
    Text(dc, width / 2, 4, TA_CENTER | TA_TOP,
         "Distance " + DistanceText(t.distanceMetres) + "    Ascent " + HeightText(t.ascentFeet) +
             "    Descent " + HeightText(t.descentFeet));
    Text(dc, width / 2, 20, TA_CENTER | TA_TOP,
         "Highest " + HeightText(high.groundFeet) + "    Lowest " + HeightText(low.groundFeet));
}

}  // namespace

int ProfileChartScale::XOf(double distanceMetres) const {
    return left + static_cast<int>(std::lround(distanceMetres / metres * (right - left)));
}

int ProfileChartScale::YOf(double feet) const {
    return bottom -
           static_cast<int>(std::lround((feet - lowFeet) / (highFeet - lowFeet) * (bottom - top)));
}

std::optional<std::size_t> ProfileChartScale::PointAt(const Profile& profile, int x) const {
    if (profile.IsEmpty() || x < left || x > right) return std::nullopt;
    const double distance = double(x - left) / (right - left) * metres;
    const auto& points = profile.points;
    const auto after =
        std::lower_bound(points.begin(), points.end(), distance,
                         [](const ProfilePoint& p, double d) { return p.distanceMetres < d; });
    if (after == points.end()) return points.size() - 1;
    if (after == points.begin()) return 0;
    const auto before = after - 1;
    const bool nearer = distance - before->distanceMetres <= after->distanceMetres - distance;
    return static_cast<std::size_t>((nearer ? before : after) - points.begin());
}

ProfileChartScale ScaleOf(const Profile& profile, int width, int height) {
    ProfileChartScale s{
        MarginSide, MarginTop, width - MarginSide, height - MarginBottom, 1.0, 0.0, 1.0, 1.0, 1.0};
    if (profile.IsEmpty()) return s;
    double low = profile.points[profile.totals.lowest].groundFeet;
    double high = profile.points[profile.totals.highest].groundFeet;
    for (const ProfilePoint& p : profile.points) {
        if (!p.trackElevationMetres) continue;
        low = std::min(low, *p.trackElevationMetres / MetresPerFoot);
        high = std::max(high, *p.trackElevationMetres / MetresPerFoot);
    }
    s.feetStep = FeetStep(std::max(high - low, 100.0));
    s.lowFeet = std::floor(low / s.feetStep) * s.feetStep;
    s.highFeet = std::max(std::ceil(high / s.feetStep) * s.feetStep, s.lowFeet + s.feetStep);
    // A path of one point still gets a mile's width to stand in.
    s.metres = profile.totals.distanceMetres > 0 ? profile.totals.distanceMetres : MetresPerMile;
    s.mileStep = MilesStep(s.metres / MetresPerMile);
    return s;
}

std::string PointText(const ProfilePoint& point) {
    return DistanceText(point.distanceMetres) + ", " + HeightText(point.groundFeet);
}

void DrawProfileChart(HDC dc, const Profile& profile, int width, int height,
                      std::optional<std::size_t> marked) {
    {
        const Tools tools(dc, White, 1, White);
        Rectangle(dc, 0, 0, width, height);
    }
    if (profile.IsEmpty()) return;
    const ProfileChartScale s = ScaleOf(profile, width, height);
    const HFONT font = CreateFont(-12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "MS Sans Serif");
    const HFONT keptFont = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, Black);
    DrawGrid(dc, s);
    DrawGround(dc, profile, s);
    if (profile.hasTrackElevations) DrawTrackHeights(dc, profile, s);
    DrawAxes(dc, s);
    DrawExtreme(dc, profile.points[profile.totals.highest], s, true);
    DrawExtreme(dc, profile.points[profile.totals.lowest], s, false);
    DrawTotals(dc, profile, width);
    if (marked && *marked < profile.points.size()) DrawMarked(dc, profile.points[*marked], s);
    SetTextAlign(dc, TA_LEFT | TA_TOP);
    SelectObject(dc, keptFont);
    DeleteObject(font);
}
