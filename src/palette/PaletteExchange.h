#pragma once
// Palettes as the colour-relief texts of GIS tools. Each of the 24 bands covers a range of
// elevation codes, that is of heights: its colour is written as constant from the band's lower
// edge to its upper edge, in metres. GDAL's `gdaldem color-relief` reads lines of "elevation red
// green blue" with "nv" for no data; GRASS's r.colors reads "elevation red:green:blue". A text of
// GDAL's kind comes back as a palette by taking each band's colour at the middle of the band,
// between the text's entries as gdaldem does; a percentage there counts from the lowest band's
// lower edge to the highest band's upper edge, as gdaldem counts from its raster's lowest height
// to its highest.

#include <cstddef>
#include <string>

#include "Palettes.h"
#include "fileio/Result.h"

enum class ReliefFormat { Gdal, Grass };

struct BandEdges {
    double lowerMetres;
    double upperMetres;
};

// The heights band `index` (0 to 23) covers: from half a code below its lowest code to half a
// code above its highest (codes are hundreds of feet, rounded), the top band up to the highest
// land code.
BandEdges BandEdgesOf(int index);

std::string ReliefText(const Palette& palette, ReliefFormat format);

// The palette a text of GDAL's kind gives, in all of gdaldem's forms: fields apart by spaces,
// tabs, commas or colons; "elevation red green blue [alpha]" or "elevation name [alpha]" with one
// of gdaldem's colour names; the elevation a finite number or a percentage; "nv" lines; comments;
// GMT colour tables. Any other line fails with its line number.
fileio::Result<Palette> PaletteFromReliefText(const std::string& text);

// The largest text ReadReliefTextFile takes: a colour table has a few hundred lines at most.
constexpr std::size_t MaxReliefTextBytes = 256 * 1024;

// The palette of the text file at `path`, read only when it is a regular file of at most
// MaxReliefTextBytes; a failure names the file.
fileio::Result<Palette> ReadReliefTextFile(const std::string& path);
