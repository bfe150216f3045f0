#pragma once
// A position typed or pasted as text, in the forms people copy from maps and GIS tools:
//
//     36.578 118.292            36.578, -118.292           36°34'41"N 118°17'31"W
//     36 34.7 N 118 17.5 W      N36 34.7 W118 17.5         118.292 W 36.578 N
//
// Each of the two coordinates is degrees, degrees and minutes, or degrees, minutes and seconds,
// written with or without the marks ° ' " (also º ′ ″), with an optional N, S, E or W before or
// after it. Without letters the latitude comes first. A bare longitude is degrees west, as
// everywhere a position is typed in this program; a minus is the signed form GIS tools write
// (west negative), so 118.292 and -118.292 are both 118.292 W; E, or a plus sign, is east. A
// minus latitude, or S, is south. A sign together with a letter is refused as ambiguous.
// Numbers are read the same in every locale: a point before the decimals, never a comma.

#include <string_view>

enum class CoordinateReading {
    NotCoordinates,  // not a position in any of the forms
    OffTheMap,       // a position, but not on the map (30 to 50 N, 105 to 125 W)
    OnTheMap,
};

struct TypedCoordinates {
    CoordinateReading reading = CoordinateReading::NotCoordinates;
    double latitude = 0.0;   // degrees N (south negative); with OffTheMap or OnTheMap
    double longitude = 0.0;  // degrees W (east negative)
};

TypedCoordinates ReadCoordinates(std::string_view text);
