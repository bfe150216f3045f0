#include "PngFile.h"

#include <cpl_vsi.h>
#include <gdal.h>

#include <cstddef>
#include <string>

namespace orovia::art {

namespace {

constexpr const char* MemoryFile = "/vsimem/orovia-icon.png";

}  // namespace

std::vector<std::uint8_t> EncodePng(const IndexedImage& image, int scale) {
    GDALAllRegister();
    const int width = image.width() * scale;
    const int height = image.height() * scale;
    const std::size_t plane = static_cast<std::size_t>(width) * height;
    std::vector<std::uint8_t> planes(3 * plane);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t colour = StandardPalette()[image.at(x / scale, y / scale)];
            const std::size_t at = static_cast<std::size_t>(y) * width + x;
            planes[at] = static_cast<std::uint8_t>(colour);               // red
            planes[plane + at] = static_cast<std::uint8_t>(colour >> 8);  // green
            planes[2 * plane + at] = static_cast<std::uint8_t>(colour >> 16);
        }
    }
    std::vector<std::uint8_t> file;
    GDALDatasetH mem =
        GDALCreate(GDALGetDriverByName("MEM"), "", width, height, 3, GDT_Byte, nullptr);
    if (!mem) return file;
    if (GDALDatasetRasterIO(mem, GF_Write, 0, 0, width, height, planes.data(), width, height,
                            GDT_Byte, 3, nullptr, 0, 0, 0) == CE_None) {
        GDALDatasetH png = GDALCreateCopy(GDALGetDriverByName("PNG"), MemoryFile, mem, FALSE,
                                          nullptr, nullptr, nullptr);
        if (png) {
            GDALClose(png);
            vsi_l_offset size = 0;
            GByte* bytes = VSIGetMemFileBuffer(MemoryFile, &size, FALSE);
            if (bytes) file.assign(bytes, bytes + size);
        }
    }
    GDALClose(mem);
    VSIUnlink(MemoryFile);
    VSIUnlink((std::string(MemoryFile) + ".aux.xml").c_str());
    return file;
}

}  // namespace orovia::art
