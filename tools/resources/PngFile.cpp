#include "PngFile.h"

#include <cpl_vsi.h>
#include <gdal.h>

#include <algorithm>
#include <cstddef>
#include <string>

namespace orovia::art {

namespace {

// One fixed path serves each call, so encodings must not overlap in time.
constexpr const char* MemoryFile = "/vsimem/orovia-icon.png";

// Lengths are counted in units of 1/(picture size x output size) of the picture, so every
// overlap is a whole number and the averages round exactly.
std::int64_t Overlap(std::int64_t from, std::int64_t to, std::int64_t cellFrom,
                     std::int64_t cellTo) {
    // Spans that do not meet give a negative difference, which is raised to 0.
    return std::max<std::int64_t>(0, std::min(to, cellTo) - std::max(from, cellFrom));
}

}  // namespace

std::vector<std::uint8_t> ResampleToRgb(const IndexedImage& image, int width, int height) {
    std::vector<std::uint8_t> rgb(3 * static_cast<std::size_t>(width) * height);
    const std::int64_t w = image.Width(), h = image.Height();
    // An output pixel spans w units across and h down; a picture pixel width and height.
    const std::int64_t area = w * h;
    for (int y = 0; y < height; ++y) {
        const std::int64_t top = y * h, bottom = top + h;
        for (int x = 0; x < width; ++x) {
            const std::int64_t left = x * w, right = left + w;
            std::int64_t sum[3] = {0, 0, 0};
            for (std::int64_t sy = top / height; sy * height < bottom; ++sy) {
                for (std::int64_t sx = left / width; sx * width < right; ++sx) {
                    const std::int64_t weight =
                        Overlap(left, right, sx * width, (sx + 1) * width) *
                        Overlap(top, bottom, sy * height, (sy + 1) * height);
                    const std::uint32_t colour =
                        StandardPalette()[image.At(static_cast<int>(sx), static_cast<int>(sy))];
                    for (int c = 0; c < 3; ++c)
                        sum[c] += weight * ((colour >> (8 * c)) & 0xFF);
                }
            }
            std::uint8_t* out = &rgb[3 * (static_cast<std::size_t>(y) * width + x)];
            for (int c = 0; c < 3; ++c)
                out[c] = static_cast<std::uint8_t>((sum[c] + area / 2) / area);
        }
    }
    return rgb;
}

std::vector<std::uint8_t> EncodePng(const IndexedImage& image, int size) {
    GDALAllRegister();
    const std::vector<std::uint8_t> rgb = ResampleToRgb(image, size, size);
    std::vector<std::uint8_t> file;
    // GDAL's PNG driver writes by copying another dataset, so the pixels need one in memory first.
    GDALDatasetH mem = GDALCreate(GDALGetDriverByName("MEM"), "", size, size, 3, GDT_Byte, nullptr);
    if (!mem) return file;
    if (GDALDatasetRasterIO(mem, GF_Write, 0, 0, size, size, const_cast<std::uint8_t*>(rgb.data()),
                            size, size, GDT_Byte, 3, nullptr, 3, 3 * size, 1) == CE_None) {
        GDALDatasetH png = GDALCreateCopy(GDALGetDriverByName("PNG"), MemoryFile, mem, FALSE,
                                          nullptr, nullptr, nullptr);
        if (png) {
            // Closing finishes the file, so it must come before its buffer is read.
            GDALClose(png);
            vsi_l_offset length = 0;
            // FALSE leaves the buffer with the memory file, so the bytes are copied before the
            // unlink below frees them.
            GByte* bytes = VSIGetMemFileBuffer(MemoryFile, &length, FALSE);
            if (bytes) file.assign(bytes, bytes + length);
        }
    }
    GDALClose(mem);
    VSIUnlink(MemoryFile);
    // GDAL can write a metadata file beside the picture; it would otherwise stay in memory.
    VSIUnlink((std::string(MemoryFile) + ".aux.xml").c_str());
    return file;
}

}  // namespace orovia::art
