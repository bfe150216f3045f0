#pragma once
// The small text file beside the settings file that keeps how the user likes to look: the way
// the 3D view looks, the window's magnification and the viewshed's observer height. One
// "name value" line each:
//
//     look east
//     zoom 2
//     heading 105
//     hillshade on
//     contours 500
//     observer-height 10.5
//
// A heading between the quarter directions is written after them, in degrees clockwise from
// north; "look" then names the quarter direction it turns from, for a reader that knows only
// those. Without a "heading" line the view looks along its "look" direction. The relief lines
// are written only when their option is on, so a file without them gives the map as it was
// before they existed.
//
// The observer height is written only when it is not the usual 2 m, so a file of someone who
// never changed it stays as it was.
// The settings file itself keeps its fixed twelve bytes.

#include <optional>
#include <string>
#include <string_view>

#include "ViewDirection.h"
#include "ViewHeading.h"
#include "fileio/Result.h"

constexpr const char* ViewPreferencesFileName = "orovia-view.txt";

constexpr int MinZoom = 1;
constexpr int MaxZoom = 4;

constexpr double DefaultObserverMetres = 2;
constexpr double MaxObserverMetres = 10000;

struct ViewPreferences {
    ViewDirection look = ViewDirection::North;
    int zoom = MinZoom;      // each client pixel shown as zoom x zoom screen pixels
    double turn = 0.0;       // degrees clockwise beyond `look`, at least 0 and less than 90
    bool hillshade = false;  // the topographic map lit by the ground's shade
    int contourFeet = 0;     // the contour interval in feet; 0 draws none
    double observerMetres = DefaultObserverMetres;  // the viewshed's eye above the ground
    bool operator==(const ViewPreferences&) const = default;
};

// The values a text holds; a line that is missing, unknown or malformed leaves its default
// (north, magnification 1, no hillshade, no contours).
ViewPreferences ParseViewPreferences(std::string_view text);
std::string FormatViewPreferences(const ViewPreferences& preferences);

// A missing, unreadable or malformed file gives the defaults; nothing is reported.
ViewPreferences ReadViewPreferences(const char* path = ViewPreferencesFileName);
// Replaces the file whole; a write that fails leaves the previous file and says why.
fileio::Status WriteViewPreferences(const ViewPreferences& preferences,
                                    const char* path = ViewPreferencesFileName);

// Keeps one choice, leaving what else the file keeps as it was read.
fileio::Status KeepLook(ViewDirection look, const char* path = ViewPreferencesFileName);
fileio::Status KeepHeading(const ViewHeading& heading, const char* path = ViewPreferencesFileName);
fileio::Status KeepZoom(int zoom, const char* path = ViewPreferencesFileName);
fileio::Status KeepObserverHeight(double metres, const char* path = ViewPreferencesFileName);

fileio::Status KeepHillshade(bool on, const char* path = ViewPreferencesFileName);
fileio::Status KeepContourInterval(int feet, const char* path = ViewPreferencesFileName);

// The contour intervals offered, in feet; an interval read from the file must be one of them.
constexpr int ContourIntervals[] = {200, 500, 1000, 2000};
bool IsContourInterval(int feet);

// The whole number a magnification is written as, in the file or on the command line; none
// for anything else. The range is the caller's to check.
std::optional<int> ZoomNumber(std::string_view text);

// An observer height in metres as typed ("2", "10.5", "1,5" with a decimal comma), from 0 to
// MaxObserverMetres; none for anything else. Read the same in every locale.
std::optional<double> ObserverMetresNumber(std::string_view text);
