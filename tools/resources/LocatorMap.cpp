/*
 * Turns vector layers into the locator picture in two stages. Burn rasterizes each source into a
 * byte mask of the picture's size, all on one longitude and latitude grid, so the same index means
 * the same place in each mask. LocatorMapBitmap then picks one colour per pixel from the masks and
 * draws the closing lines on top.
 */
#include "LocatorMap.h"

#include <gdal.h>
#include <gdal_alg.h>

#include <memory>
#include <vector>

namespace orovia::art {

namespace {

// Lets the smart pointer close a dataset on each way out of Burn, including the early error
// returns.
struct DatasetCloser {
    void operator()(GDALDatasetH dataset) const { GDALClose(dataset); }
};
using DatasetPtr = std::unique_ptr<std::remove_pointer_t<GDALDatasetH>, DatasetCloser>;

// 1 where the layer's geometries fall on a pixel of the locator map, 0 elsewhere.
bool Burn(const std::string& path, std::vector<std::uint8_t>& mask, std::string& error) {
    mask.assign(static_cast<std::size_t>(LocatorWidth) * LocatorHeight, 0);
    DatasetPtr source(
        GDALOpenEx(path.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY, nullptr, nullptr, nullptr));
    if (!source) {
        error = path + ": cannot be read as a vector layer";
        return false;
    }
    DatasetPtr target(GDALCreate(GDALGetDriverByName("MEM"), "", LocatorWidth, LocatorHeight, 1,
                                 GDT_Byte, nullptr));
    // Top left corner at 125 W, 50 N; the last step is negative because rows run south. Thus 105 W
    // falls at x = 20 * 3.75 = 75 and 30 N at y = 20 * 5 = 100, one pixel beyond the mapped area's
    // lines.
    double gt[6] = {-125, 1 / LocatorPixelsPerDegreeLongitude, 0, 50,
                    0,    -1 / LocatorPixelsPerDegreeLatitude};
    GDALSetGeoTransform(target.get(), gt);
    std::vector<OGRLayerH> layers;
    for (int i = 0; i < GDALDatasetGetLayerCount(source.get()); ++i)
        layers.push_back(GDALDatasetGetLayer(source.get(), i));
    int band = 1;
    double burn = 1;
    if (GDALRasterizeLayers(target.get(), 1, &band, static_cast<int>(layers.size()), layers.data(),
                            nullptr, nullptr, &burn, nullptr, nullptr, nullptr) != CE_None ||
        GDALRasterIO(GDALGetRasterBand(target.get(), 1), GF_Read, 0, 0, LocatorWidth, LocatorHeight,
                     mask.data(), LocatorWidth, LocatorHeight, GDT_Byte, 0, 0) != CE_None) {
        error = path + ": cannot be drawn";
        return false;
    }
    return true;
}

}  // namespace

IndexedImage LocatorMapBitmap(const LocatorLayers& layers, std::string& error) {
    GDALAllRegister();
    std::vector<std::uint8_t> land, lakes, borders;
    if (!Burn(layers.land, land, error) || !Burn(layers.borders, borders, error))
        return {0, 0, Black};
    // With no lakes path the mask stays empty, which the loop below tests before indexing it.
    if (!layers.lakes.empty() && !Burn(layers.lakes, lakes, error)) return {0, 0, Black};

    IndexedImage image(LocatorWidth, LocatorHeight, Navy);
    for (int y = 0; y < LocatorHeight; ++y) {
        for (int x = 0; x < LocatorWidth; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * LocatorWidth + x;
            // Water keeps the navy fill, so a border is drawn only where it crosses land outside
            // the lakes.
            if (!land[i] || (!lakes.empty() && lakes[i])) continue;
            const bool mapped = x < MappedEastLineX && y < MappedSouthLineY;
            image.Set(x, y, borders[i] ? White : mapped ? LightGrey : MidGrey);
        }
    }
    // Drawn last, so that the lines cover land, water and borders alike.
    image.Line(MappedEastLineX, 1, MappedEastLineX, 100, Black);
    image.Line(0, MappedSouthLineY, 76, MappedSouthLineY, Black);
    return image;
}

}  // namespace orovia::art
