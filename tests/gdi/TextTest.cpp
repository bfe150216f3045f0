// Text: font stand-ins, alignment, background modes, and the texts that must fit their boxes.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "CaseName.h"
#include "GdiTestSupport.h"
#include "TestColors.h"
#include "gdi/internal/FontMapping.h"
#include "gdi/internal/MeasureText.h"

namespace gdi::testing {
namespace {

// Draws short texts onto a small in-memory surface and judges the result by scanning its pixels. A
// test sets a background colour found nowhere else on the surface, draws, and then recovers the
// character cell from that colour and the glyphs from the text colour. Expected positions come
// from measuring the same text in the same font without drawing it. Colours, alignment and
// clipping belong to the device context and must be set before the draw they are meant to affect.
// Three value-parameterised suites cover font mapping, alignment and the control strip's texts.
HFONT MakeFont(int height, const char* face) {
    return CreateFont(height, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, face);
}

// The smallest rectangle holding every pixel of one colour; empty when there is none.
RECT BoundsOf(const Bitmap& bitmap, COLORREF colour) {
    RECT r{bitmap.Width(), bitmap.Height(), 0, 0};
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            if (bitmap.Pixel(x, y) != colour) continue;
            r = RECT{std::min(r.left, x), std::min(r.top, y), std::max(r.right, x + 1),
                     std::max(r.bottom, y + 1)};
        }
    }
    return r;
}

struct FaceCase {
    const char* face;
    int height;
    int weight;
    const char* file;
    int pixelSize;
};

class FontMappingTest : public ::testing::TestWithParam<FaceCase> {};

TEST_P(FontMappingTest, MapsToAnInstalledFileAndSize) {
    const FaceCase& c = GetParam();
    const FontFace face = MapFont(c.face, c.height, c.weight, false);
    EXPECT_EQ(face.file, FontDirectory() + "/" + c.file);
    EXPECT_EQ(face.pixelSize, c.pixelSize);
    // A matching name alone would also pass on a machine without the font, so the file itself must
    // be there.
    EXPECT_TRUE(std::filesystem::exists(face.file)) << face.file;
}

// The rows pin several rules: "System" is bold even at weight 0 while "Helv" needs FW_BOLD, face
// names ignore case, heights of 12 and -12 give the same size, and a height of 0 or an empty face
// name still yields a usable font.
INSTANTIATE_TEST_SUITE_P(
    Faces, FontMappingTest,
    ::testing::Values(FaceCase{"System", -16, 0, "DejaVuSansCondensed-Bold.ttf", 13},
                      FaceCase{"System", -22, 0, "DejaVuSansCondensed-Bold.ttf", 18},
                      FaceCase{"System", -12, 0, "DejaVuSansCondensed-Bold.ttf", 10},
                      FaceCase{"MS Sans Serif", -12, 0, "DejaVuSansCondensed.ttf", 11},
                      FaceCase{"ms sans serif", 12, 0, "DejaVuSansCondensed.ttf", 11},
                      FaceCase{"Helv", -12, FW_BOLD, "DejaVuSansCondensed-Bold.ttf", 11},
                      FaceCase{"Courier", 0, 0, "DejaVuSansMono.ttf", 11},
                      FaceCase{"", -16, 0, "DejaVuSansCondensed.ttf", 15}),
    [](const auto& param) {
        // GoogleTest requires unique names within a suite, and "System" occurs three times, so the
        // height has to be part of the name.
        return CaseName(param.param.face, param.param.height, param.param.weight);
    });

class TextTest : public SurfaceTest {
protected:
    void SetUp() override {
        SurfaceTest::SetUp();
        Open(200, 60);
    }
    // Draws `text` in a freshly made font, restoring and deleting it afterwards.
    void Draw(int height, const char* face, int x, int y, const char* text) {
        const HFONT font = MakeFont(height, face);
        const HFONT old = SelectObject(surfaceDc, font);
        EXPECT_TRUE(TextOut(surfaceDc, x, y, std::string_view(text)));
        SelectObject(surfaceDc, old);
        DeleteObject(font);
    }
    TextMetrics Measure(int height, const char* face, const char* text, int& width) {
        const HFONT font = MakeFont(height, face);
        TextMetrics metrics;
        EXPECT_TRUE(MeasureText(font, text, static_cast<int>(std::strlen(text)), metrics, width));
        DeleteObject(font);
        return metrics;
    }
};

TEST_F(TextTest, SystemFaceMetricsArePinned) {
    // The control strip's layout rests on these numbers.
    int width = 0;
    const TextMetrics metrics = Measure(-16, "System", "focus area:", width);
    EXPECT_EQ(metrics.ascent, 12);
    EXPECT_EQ(metrics.descent, 3);
    EXPECT_EQ(width, 74);
}

struct AlignCase {
    const char* name;
    unsigned align;
};

// TextTest already brings in the GoogleTest base class, so only the parameter interface is added;
// TestWithParam would inherit that base a second time.
class TextAlignTest : public TextTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(TextAlignTest, CellStandsWhereTheAlignmentPutsTheReferencePoint) {
    const unsigned align = GetParam().align;
    int width = 0;
    const TextMetrics m = Measure(-16, "System", "Hg 42", width);
    SetTextAlign(surfaceDc, align);
    SetBkColor(surfaceDc, colors::Red);
    Draw(-16, "System", 100, 30, "Hg 42");
    int left = 100;
    if ((align & TA_CENTER) == TA_CENTER) {
        left -= width / 2;
    } else if ((align & TA_RIGHT) == TA_RIGHT) {
        left -= width;
    }
    int top = 30;
    if ((align & TA_BASELINE) == TA_BASELINE) {
        top -= m.ascent;
    } else if ((align & TA_BOTTOM) == TA_BOTTOM) {
        top -= m.Height();
    }
    EXPECT_EQ(BoundsOf(surfaceBitmap, colors::Red),
              (RECT{left, top, left + width, top + m.Height()}));
    // The glyphs stand inside the cell: "H" reaches up from the baseline, "g" below it.
    const RECT ink = BoundsOf(surfaceBitmap, colors::Black);
    EXPECT_GE(ink.left, left);
    EXPECT_LE(ink.right, left + width);
    EXPECT_GE(ink.top, top);
    EXPECT_LE(ink.bottom, top + m.Height());
    EXPECT_GT(ink.bottom, top + m.ascent);  // the descender of "g"
}

// TA_LEFT and TA_TOP are zero, so "Right" and "Centre" also cover top alignment, and "Baseline"
// and "Bottom" cover left.
INSTANTIATE_TEST_SUITE_P(Alignments, TextAlignTest,
                         ::testing::Values(AlignCase{"LeftTop", TA_LEFT | TA_TOP},
                                           AlignCase{"Right", TA_RIGHT},
                                           AlignCase{"Centre", TA_CENTER},
                                           AlignCase{"Baseline", TA_BASELINE},
                                           AlignCase{"Bottom", TA_BOTTOM},
                                           AlignCase{"CentreBaseline", TA_CENTER | TA_BASELINE},
                                           AlignCase{"RightBaseline", TA_RIGHT | TA_BASELINE}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(TextTest, OpaqueFillsTheCellTransparentKeepsTheBackground) {
    SetBkColor(surfaceDc, colors::Red);
    SetTextColor(surfaceDc, colors::Blue);
    Draw(-12, "MS Sans Serif", 10, 10, "Mount Shasta");
    const Bitmap opaque = surfaceBitmap;
    surfaceBitmap = Bitmap(200, 60, colors::White);
    SetBkMode(surfaceDc, TRANSPARENT);
    Draw(-12, "MS Sans Serif", 10, 10, "Mount Shasta");
    const RECT cell = BoundsOf(opaque, colors::Red);
    ASSERT_GT(cell.Width(), 0);
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 200; ++x) {
            const COLORREF o = opaque.Pixel(x, y);
            const COLORREF t = surfaceBitmap.Pixel(x, y);
            // Glyph pixels are the same in both modes and have exactly the text colour.
            ASSERT_EQ(o == colors::Blue, t == colors::Blue) << x << ", " << y;
            if (t != colors::Blue) {
                ASSERT_EQ(t, colors::White) << x << ", " << y;
            }
            const bool inCell =
                x >= cell.left && x < cell.right && y >= cell.top && y < cell.bottom;
            if (o != colors::Blue) {
                ASSERT_EQ(o, inCell ? colors::Red : colors::White) << x << ", " << y;
            }
        }
    }
}

TEST_F(TextTest, CountLimitsTheTextDrawn) {
    SetBkColor(surfaceDc, colors::Red);
    const HFONT font = MakeFont(-16, "System");
    const HFONT old = SelectObject(surfaceDc, font);
    EXPECT_TRUE(TextOut(surfaceDc, 0, 0, "lat.xyz", 4));
    const Bitmap partial = surfaceBitmap;
    surfaceBitmap = Bitmap(200, 60, colors::White);
    EXPECT_TRUE(TextOut(surfaceDc, 0, 0, "lat.", 4));
    EXPECT_EQ(surfaceBitmap, partial);
    EXPECT_FALSE(TextOut(surfaceDc, 0, 0, "lat.", -1));
    SelectObject(surfaceDc, old);
    DeleteObject(font);
}

TEST_F(TextTest, TextIsClippedToThePaintArea) {
    SetClipRect(surfaceDc, RECT{0, 0, 30, 60});
    SetBkColor(surfaceDc, colors::Red);
    Draw(-16, "System", 10, 10, "reading in new map...");
    EXPECT_EQ(BoundsOf(surfaceBitmap, colors::Red).right, 30);
    EXPECT_LE(BoundsOf(surfaceBitmap, colors::Black).right, 30);
}

TEST_F(TextTest, OpaqueCellBesideTheSurfaceDrawsNothing) {
    // The cell meets the surface's rows but lies wholly right of (or left of) its columns.
    SetBkColor(surfaceDc, colors::Red);
    const Bitmap before = surfaceBitmap;
    Draw(-12, "MS Sans Serif", surfaceBitmap.Width() + 5, 2, "Mountain Home, ID");
    Draw(-12, "MS Sans Serif", -400, 2, "Mountain Home, ID");
    EXPECT_EQ(surfaceBitmap, before);
}

// A text of the control strip at its place, and the column its cell must end before.
struct StripText {
    const char* text;
    int x;
    int y;
    int right;   // exclusive
    int bottom;  // exclusive: the box the text stands in
};

class StripFitTest : public TextTest, public ::testing::WithParamInterface<StripText> {};

TEST_P(StripFitTest, FitsItsBoxInTheControlStrip) {
    const StripText& t = GetParam();
    Open(200, 400, colors::LightGrey);
    SetBkColor(surfaceDc, colors::White);
    Draw(-16, "System", t.x, t.y, t.text);
    const RECT cell = BoundsOf(surfaceBitmap, colors::White);
    const RECT ink = BoundsOf(surfaceBitmap, colors::Black);
    EXPECT_EQ(cell.left, t.x);
    EXPECT_EQ(cell.top, t.y);
    EXPECT_LE(cell.right, t.right) << '"' << t.text << '"';
    EXPECT_LE(cell.bottom, t.bottom) << '"' << t.text << '"';
    EXPECT_LE(ink.right, t.right) << '"' << t.text << '"';
    EXPECT_LE(ink.bottom, t.bottom) << '"' << t.text << '"';
}

// Labels end before their values; values and status lines end inside the cleared boxes
// (x 7 to 84), the status lines above y = 282.
INSTANTIATE_TEST_SUITE_P(
    Readouts, StripFitTest,
    ::testing::Values(
        StripText{"lat.", 7, 8, 42, 26}, StripText{"long.", 7, 26, 42, 46},
        StripText{"125.0 ", 42, 8, 84, 26}, StripText{"125.0 ", 42, 26, 84, 46},
        StripText{"focus area:", 7, 68, 84, 86}, StripText{" 300 x 300", 7, 88, 84, 106},
        StripText{"scale", 7, 128, 47, 146}, StripText{" 20:1 ", 47, 128, 84, 146},
        StripText{"colors", 7, 168, 84, 186}, StripText{"cities", 7, 188, 84, 206},
        StripText{"auto-scale", 7, 208, 84, 226}, StripText{"reading in", 7, 248, 84, 266},
        StripText{" new map...", 7, 266, 84, 282}, StripText{"drifting", 7, 248, 84, 266},
        StripText{"  north...", 7, 266, 84, 282}, StripText{"  south...", 7, 266, 84, 282},
        StripText{"  east...", 7, 266, 84, 282}, StripText{"  west...", 7, 266, 84, 282},
        StripText{"loading", 7, 248, 84, 266}, StripText{"new colors", 7, 266, 84, 282},
        StripText{"updating", 7, 248, 84, 266}, StripText{"  3D view...", 7, 266, 84, 282}),
    [](const auto& param) { return CaseName(param.param.text, param.param.x, param.param.y); });

TEST_F(TextTest, LegendLabelsFitTheStripAndTheirSwatches) {
    Open(91, 400, colors::LightGrey);
    SetBkMode(surfaceDc, TRANSPARENT);
    SetTextAlign(surfaceDc, TA_RIGHT | TA_BASELINE);
    int width = 0;
    const TextMetrics m = Measure(-12, "MS Sans Serif", "11000", width);
    EXPECT_LE(m.Height(), 15);  // labels stand 15 pixels apart
    Draw(-12, "MS Sans Serif", 45, 13, "11000");
    const RECT ink = BoundsOf(surfaceBitmap, colors::Black);
    EXPECT_GE(ink.left, 0);
    EXPECT_LE(ink.right, 45);
}

TEST_F(TextTest, NoticesFitTheirPictures) {
    int width = 0;
    Measure(-16, "System", "Orovia : Western United States", width);
    EXPECT_LE(7 + width, 240);  // the start-up picture
    Measure(-16, "System", "reading in new map...", width);
    EXPECT_LE(width, 200);  // the box of the expanded map
}

}  // namespace
}  // namespace gdi::testing
