#include "win/widgets/internal/DialogUnits.h"

#include <map>
#include <string>

#include "gdi/Gdi.h"
#include "gdi/internal/MeasureText.h"
#include "win/messaging/internal/AsciiCase.h"

namespace win {

namespace {

// Rounds like the platform's MulDiv: to the nearest, halves away from zero.
int ScaleRounded(int value, int numerator, int denominator) {
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator
                                         : (product - half) / denominator);
}

bool IsSystemFace(std::string_view face) {
    return face.empty() || SameNameIgnoringCase(face, "system");
}

constexpr DialogBaseUnits SystemFontUnits{12, 20};

}  // namespace

int DialogBaseUnits::ToPixelsX(int units) const {
    return ScaleRounded(units, averageWidth, 4);
}

int DialogBaseUnits::ToPixelsY(int units) const {
    return ScaleRounded(units, height, 8);
}

RECT DialogBaseUnits::ToPixels(int x, int y, int cx, int cy) const {
    const int left = ToPixelsX(x);
    const int top = ToPixelsY(y);
    return RECT{left, top, left + ToPixelsX(cx), top + ToPixelsY(cy)};
}

DialogTextFont TextFontFor(std::string_view face, int pointSize) {
    if (IsSystemFace(face)) return {"MS Sans Serif", -12};
    // Other faces are scaled from points at 96 pixels per inch.
    return {std::string(face), -ScaleRounded(pointSize > 0 ? pointSize : 8, 96, 72)};
}

DialogBaseUnits BaseUnitsFor(std::string_view face, int pointSize) {
    // The system font's cell: 16 units must hold an edit box showing six digits in the text font,
    // and 8 a line of it; the height keeps the units nearly square, as the templates were drawn.
    if (IsSystemFace(face)) return SystemFontUnits;
    const DialogTextFont text = TextFontFor(face, pointSize);
    const std::string& faceName = text.face;
    const int height = text.height;
    static std::map<std::pair<std::string, int>, DialogBaseUnits> measured;
    const auto key = std::make_pair(faceName, height);
    if (auto it = measured.find(key); it != measured.end()) return it->second;

    static constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    const HFONT font = CreateFont(height, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, faceName.c_str());
    gdi::TextMetrics metrics;
    int width = 0;
    const bool ok = gdi::MeasureText(font, Letters, 52, metrics, width);
    DeleteObject(font);
    if (!ok) return DialogBaseUnits{8, 16};  // no fonts without a GUI application
    // The average of the 52 letters, rounded.
    const DialogBaseUnits units{(width / 26 + 1) / 2, metrics.Height()};
    measured.emplace(key, units);
    return units;
}

}  // namespace win
