#include "SvgFile.h"

#include <cstdio>

namespace orovia::art {

namespace {

std::string Hex(Colour colour) {
    // Red sits in the low byte, so 0x000080FF gives "#ff8000".
    const std::uint32_t ref = StandardPalette()[colour];  // 0x00BBGGRR
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", ref & 0xFF, (ref >> 8) & 0xFF,
                  (ref >> 16) & 0xFF);
    return text;
}

std::string Rect(int x, int y, int width, int height, Colour colour) {
    char text[96];
    std::snprintf(text, sizeof text,
                  "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" fill=\"%s\"/>\n", x, y, width,
                  height, Hex(colour).c_str());
    return text;
}

}  // namespace

std::string EncodeSvg(const IndexedImage& image) {
    const int w = image.Width(), h = image.Height();
    // The top-left pixel's colour fills the whole square first; only the runs of other colours
    // follow.
    const Colour ground = image.At(0, 0);
    std::string svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
        std::to_string(w) + "\" height=\"" + std::to_string(h) + "\" viewBox=\"0 0 " +
        std::to_string(w) + " " + std::to_string(h) + "\" shape-rendering=\"crispEdges\">\n" +
        Rect(0, 0, w, h, ground);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w;) {
            const Colour colour = image.At(x, y);
            int end = x + 1;
            while (end < w && image.At(end, y) == colour)
                ++end;
            if (colour != ground) svg += Rect(x, y, end - x, 1, colour);
            x = end;
        }
    }
    return svg + "</svg>\n";
}

}  // namespace orovia::art
