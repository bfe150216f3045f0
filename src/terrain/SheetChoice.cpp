/*
 * Picks a sheet near a position and splits it over the lattice files it overlaps. The candidate
 * corner is clamped first, then its distance from the lattice gives the shifts and edges of a
 * north-west, north-east, south-west and south-east file, in that slot order.
 */
#include "SheetChoice.h"

#include "terrain/GridArithmetic.h"

namespace {

constexpr int NorthmostSheet = 50;
constexpr int SouthmostSheet = 35;
constexpr int WestmostSheet = 125;
constexpr int EastmostSheet = 115;
// West edges from here to the eastmost sheet's are pulled onto it; further east there is none.
constexpr int EastmostServed = 109;

// Lattice files: north edges on multiples of 5, west edges 5 more than a multiple of 10.
constexpr int FileHeightDegrees = 5;
constexpr int FileWidthDegrees = 10;

}  // namespace

SheetChoiceResult ChooseSheet(std::int16_t latitude, std::int16_t longitude,
                              std::int16_t& candidateLatitude, std::int16_t& candidateLongitude,
                              MapFileSlots& slots) {
    candidateLatitude = Wrap16(latitude + 3);
    candidateLongitude = Wrap16(longitude + 5);
    if (candidateLongitude > WestmostSheet) candidateLongitude = WestmostSheet;
    // Tested before the pull to 115: longitude 104 proposes 109 and gets sheet 115, while 103
    // proposes 108 and gets none.
    if (candidateLongitude < EastmostServed) return NoSheet;
    if (candidateLongitude < EastmostSheet) candidateLongitude = EastmostSheet;
    if (candidateLatitude > NorthmostSheet) candidateLatitude = NorthmostSheet;
    if (candidateLatitude < SouthmostSheet) candidateLatitude = SouthmostSheet;

    const int lat = candidateLatitude;
    const int lon = candidateLongitude;
    // The clamped values are positive, so the remainders are too. For 47 N 118 W, a = 3 and b = 2
    // give cs = 7 and rs = 3, hence file 50 N 125 W.
    const int a = (lon - 5) % FileWidthDegrees;
    const int b = lat % FileHeightDegrees;
    const int cs = a == 0 ? 0 : FileWidthDegrees - a;   // column shift, degrees
    const int rs = b == 0 ? 0 : FileHeightDegrees - b;  // row shift, degrees
    const int fileLat = lat + rs;
    const int fileLon = lon + cs;
    // An edge of 0 marks the slot empty: a sheet edge on the lattice needs no second file in that
    // direction.
    const int eastLon = a == 0 ? 0 : fileLon - FileWidthDegrees;
    const int southLat = b == 0 ? 0 : fileLat - FileHeightDegrees;
    slots[0] = {Wrap16(fileLat), Wrap16(fileLon), Wrap16(rs), Wrap16(cs)};
    // A negative shift moves the file into the sheet: with cs = 7 it is -3, so file column 0 lands
    // at grid column 180.
    slots[1] = {Wrap16(fileLat), Wrap16(eastLon), Wrap16(rs), Wrap16(cs - FileWidthDegrees)};
    slots[2] = {Wrap16(southLat), Wrap16(fileLon), Wrap16(rs - FileHeightDegrees), Wrap16(cs)};
    slots[3] = {Wrap16(southLat), Wrap16(eastLon), Wrap16(rs - FileHeightDegrees),
                Wrap16(cs - FileWidthDegrees)};
    return SheetFound;
}
