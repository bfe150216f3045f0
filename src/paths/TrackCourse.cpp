#include "TrackCourse.h"

#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/GeodesicLine.hpp>
#include <algorithm>
#include <cmath>
#include <iterator>

using GeographicLib::Geodesic;
using GeographicLib::GeodesicLine;

namespace {

// A chord shorter than this has no direction worth following.
constexpr double ShortestChordMetres = 1.0;

struct Chord {
    double metres;
    double azimuth;  // at its start, degrees clockwise from north
};

Chord ChordOf(const GeoPoint& from, const GeoPoint& to) {
    Chord chord{};
    double back = 0.0;
    Geodesic::WGS84().Inverse(from.latitude, -from.longitudeWest, to.latitude, -to.longitudeWest,
                              chord.metres, chord.azimuth, back);
    return chord;
}

// To a hundredth of a degree, 0 up to 360, so that 359.999 is north.
double RoundedHeading(double degrees) {
    double rounded = std::round(degrees * 100.0) / 100.0;
    rounded = std::fmod(rounded, 360.0);
    if (rounded < 0.0) rounded += 360.0;
    return rounded >= 360.0 ? 0.0 : rounded;
}

}  // namespace

TrackCourse::TrackCourse(const std::vector<PathPoint>& points) {
    for (const PathPoint& p : points) {
        along_.push_back(places_.empty() ? 0.0
                                         : along_.back() + GeodesicMetres(places_.back(), p.place));
        places_.push_back(p.place);
    }
}

GeoPoint TrackCourse::PlaceAt(double metres) const {
    const double wanted = std::clamp(metres, 0.0, LengthMetres());
    // The leg from point i - 1 to point i holds the place: the first point at least as far.
    const auto after = std::lower_bound(along_.begin(), along_.end(), wanted);
    const auto i = static_cast<std::size_t>(std::distance(along_.begin(), after));
    if (i == 0) return places_.front();
    if (i >= places_.size()) return places_.back();
    const GeoPoint& from = places_[i - 1];
    const GeoPoint& to = places_[i];
    const GeodesicLine line = Geodesic::WGS84().InverseLine(
        from.latitude, -from.longitudeWest, to.latitude, -to.longitudeWest,
        Geodesic::LATITUDE | Geodesic::LONGITUDE | Geodesic::DISTANCE_IN);
    double latitude = 0.0, longitudeEast = 0.0;
    line.Position(wanted - along_[i - 1], latitude, longitudeEast);
    return {latitude, -longitudeEast};
}

double TrackCourse::HeadingAt(double metres) const {
    const GeoPoint behind = PlaceAt(metres - CourseSmoothingMetres);
    const GeoPoint ahead = PlaceAt(metres + CourseSmoothingMetres);
    const Chord chord = ChordOf(behind, ahead);
    return chord.metres < ShortestChordMetres ? 0.0 : RoundedHeading(chord.azimuth);
}
