/*
 * Paints the control strip's pictures and the program icon from constants, with IndexedImage's
 * drawing calls. Later drawing overwrites earlier drawing, so the order of steps matters: grounds
 * come before boxes, boxes before their dividers, and the icon's ridge before the fill that stops
 * at it.
 */
#include "PanelArt.h"

#include <string_view>

namespace orovia::art {

namespace {

// Compass letters as pixel rows ('#' black), sized to the boxes the panel leaves for them.
constexpr std::string_view LetterN[] = {"##....##", "###...##", "####..##", "##.##.##", "##.##.##",
                                        "##..####", "##..####", "##...###", "##....##", "##....##"};
constexpr std::string_view LetterW[] = {
    "##....##....##", "##....##....##", "##....##....##", "##...####...##", "##...####...##",
    ".##.##..##.##.", ".##.##..##.##.", ".####....####.", "..###....###..", "..##......##.."};
constexpr std::string_view LetterE[] = {"#######", "##.....", "##.....", "##.....", "######.",
                                        "##.....", "##.....", "##.....", "##.....", "#######"};
constexpr std::string_view LetterS[] = {".#####.", "##...##", "##.....", "##.....", ".#####.",
                                        ".....##", ".....##", ".....##", "##...##", ".#####."};

// The row count is deduced from the array, so a letter can have any height. Pixels go through Set,
// which does not clip, so the whole letter must fit inside the image.
template <std::size_t Rows>
void DrawLetter(IndexedImage& image, int left, int top, const std::string_view (&rows)[Rows]) {
    for (std::size_t r = 0; r < Rows; ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            if (rows[r][c] == '#')
                image.Set(left + static_cast<int>(c), top + static_cast<int>(r), Black);
}

}  // namespace

// FillRect excludes its right and bottom, hence the + 1. The grey lines stop one pixel short,
// which leaves the top right and bottom left corners to the white ones.
void SunkenBox(IndexedImage& image, int left, int top, int right, int bottom) {
    image.FillRect(left, top, right + 1, bottom + 1, LightGrey);
    image.Line(left, top, right - 1, top, MidGrey);
    image.Line(left, top, left, bottom - 1, MidGrey);
    image.Line(left, bottom, right, bottom, White);
    image.Line(right, top, right, bottom, White);
}

IndexedImage ControlPanelBitmap() {
    IndexedImage image(90, 375, LightGrey);
    for (int y = 1; y < image.Height(); y += 2)
        for (int x = 0; x < image.Width(); x += 2)
            image.Set(x, y, White);

    constexpr int Left = 4, Right = 85;
    // Top and bottom rows of each box, both included.
    const int boxes[][2] = {{6, 46}, {66, 106}, {126, 146}, {166, 226}, {246, 284}};
    for (const auto& box : boxes)
        SunkenBox(image, Left, box[0], Right, box[1]);
    // The options box holds three rows.
    for (int y : {186, 206}) {
        // A grey row over a white one makes a groove. It runs from x 5 to 84, just inside the
        // box's side edges, so these stay unbroken.
        image.Line(Left + 1, y, Right - 1, y, MidGrey);
        image.Line(Left + 1, y + 1, Right - 1, y + 1, White);
    }

    // The letters stand clear of the diamond's corners: N ends at y 303 above 305, W at x 16 left
    // of 20, E starts at x 75 right of 70 and S at y 358 below 355.
    DrawLetter(image, 41, 294, LetterN);
    DrawLetter(image, 3, 326, LetterW);
    DrawLetter(image, 75, 326, LetterE);
    DrawLetter(image, 41, 358, LetterS);

    const int diamond[][2] = {{45, 305}, {70, 330}, {45, 355}, {20, 330}};
    for (int i = 0; i < 4; ++i) {
        const auto& a = diamond[i];
        // The remainder joins the last corner back to the first.
        const auto& b = diamond[(i + 1) % 4];
        image.Line(a[0], a[1], b[0], b[1], LightGrey);
    }
    return image;
}

// The pattern repeats every two pixels each way and 8 is a multiple of 2, so copies laid side by
// side join without a seam.
IndexedImage StripTexture() {
    IndexedImage image(8, 8, LightGrey);
    for (int y = 0; y < 8; y += 2)
        for (int x = 1; x < 8; x += 2)
            image.Set(x, y, White);
    return image;
}

IndexedImage DiamondTexture() {
    IndexedImage image(8, 8, LightGrey);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            if ((x + y) % 2) image.Set(x, y, White);
    return image;
}

IndexedImage ProgramIcon() {
    IndexedImage image(32, 32, Black);
    // Heights of the profile's top edge, left to right: foothills, a shoulder, the peak at x 20.
    const int ridge[][2] = {{0, 26}, {5, 22},  {9, 24},  {14, 15}, {17, 17},
                            {20, 4}, {24, 13}, {27, 11}, {31, 20}};
    // The ridge must exist before the fill, which climbs each column from y 29 while it meets
    // black. At x 0 it paints 29, 28 and 27 and stops at the ridge's 26; without a ridge pixel it
    // would run to the top.
    for (std::size_t i = 0; i + 1 < std::size(ridge); ++i)
        image.Line(ridge[i][0], ridge[i][1], ridge[i + 1][0], ridge[i + 1][1], Green);
    // The ground under the ridge line, up to the line.
    for (int x = 0; x < 32; ++x)
        for (int y = 29; y >= 0 && image.At(x, y) == Black; --y)
            image.Set(x, y, DarkGreen);
    image.Line(0, 30, 31, 30, Green);  // the ground line
    return image;
}

}  // namespace orovia::art
