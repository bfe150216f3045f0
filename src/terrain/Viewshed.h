#pragma once
// What can be seen from a point of the loaded sheet: for every sample, whether the line of sight
// from an observer standing above the ground reaches the ground there (or a target above it).
//
// The earth curves away from the observer and the air bends light back towards it: a sample at
// distance d sits lower by Curvature * d^2 / EarthDiameter, with Curvature = 1 - refraction, the
// correction GIS tools such as gdal_viewshed make (6/7 for visible light). Distances are taken on
// the WGS84 ellipsoid by its local scale at the mean latitude of observer and sample: one row is
// the meridian's arc-minute there, one column the parallel's (shorter by the cosine of latitude).
//
// Lines of sight run over the bilinear surface: a line is tested where it crosses each row
// (steep lines) or column (shallow ones) between the observer and its end, where that surface is
// the straight mix of the two samples beside the crossing. One line runs to each sample of the
// sheet's edge and carries the steepest rise met so far, deciding on its way every sample it
// passes within half a sample of, the line passing nearest deciding (the R2 scheme of Franklin
// and Ray): about 1,800 lines instead of one to each sample. Lines side by side are followed as
// one while they run within a sample of each other, near the observer, which leaves about 1.6
// steps a sample of the sheet.

#include <cstdint>
#include <vector>

#include "GroundSurface.h"

struct ViewshedRequest {
    double row = 0;              // the observer's fractional sample position on the sheet
    double column = 0;           // (clamped to the sheet)
    double observerMetres = 2;   // the eye above the ground
    double targetMetres = 0;     // what must be seen, above the ground at each sample
    double maxMetres = 0;        // samples farther away are out of range; 0 for no limit
    double curvature = 0.85714;  // 1 - the refraction coefficient; 0 for a flat earth
};

enum class Sight : std::uint8_t { Hidden = 0, Seen = 1, OutOfRange = 2 };

// The answer for one observer, row by row from the north, west to east. Kept and refilled so
// that following a moving observer allocates nothing.
class Viewshed {
public:
    Sight At(int row, int column) const {
        return static_cast<Sight>(sight_[static_cast<std::size_t>(row * GridColumns + column)]);
    }
    const std::vector<std::uint8_t>& Samples() const { return sight_; }  // Sight values

    // Works out every sample of `ground` seen from the request's observer on the sheet placed by
    // `sheet` (which gives each row its latitude).
    void Compute(const GroundSurface& ground, const SheetPlacement& sheet,
                 const ViewshedRequest& request);

private:
    struct Line {
        double slope;  // samples along the other axis a step
        int steps;     // rows or columns crossed up to the edge
    };
    // Where the lines of a fan start: the first whole row or column crossed, the way they step
    // (1 or -1) and how far that first crossing lies from the observer.
    struct FanStart {
        int from, step;
        double away;
        double observerMinor;
    };
    void AddLine(int edgeRow, int edgeColumn);
    static int StepsFrom(double observer, int edge);
    // Along rows (MajorStride GridColumns) or columns (1), the samples MinorStride apart.
    template <int MajorStride, int MinorStride, int MinorCount>
    void TraceFan(std::vector<Line>& fan, int step, double observerMajor, double observerMinor);
    template <int MajorStride, int MinorStride, int MinorCount>
    void Share(const FanStart& start, const Line* lines, int count, int fromStep, float steepest,
               double before, double after);
    template <int MajorStride, int MinorStride, int MinorCount>
    float Follow(const FanStart& start, double slope, int fromStep, int toStep, float steepest);
    void PrepareInverses();
    void PrepareDistances(const SheetPlacement& sheet);
    void PrepareHeights(const GroundSurface& ground);

    std::vector<std::uint8_t> sight_ = std::vector<std::uint8_t>(GridSamples);
    std::vector<float> ground_ = std::vector<float>(GridSamples);        // metres, curved away
    std::vector<float> passing_ = std::vector<float>(GridSamples);       // nearest line so far
    std::vector<float> columns2_ = std::vector<float>(GridColumns);      // (columns away)^2
    std::vector<double> rowMetres2_ = std::vector<double>(GridRows);     // (metres a row)^2
    std::vector<double> columnMetres2_ = std::vector<double>(GridRows);  // (metres a column)^2
    // 1 / distance in rows [0] or columns [1] at each step of lines running south or east
    // (ahead) and north or west (behind).
    std::vector<float> inverseAhead_[2], inverseBehind_[2];
    std::vector<Line> fans_[4];  // stepping north, south, west, east
    ViewshedRequest request_;
    double eye_ = 0;  // the observer's eye, metres above sea level
};

// Where on `sheet` a latitude and longitude (degrees N and W) lies, as a request's position.
ViewshedRequest ViewshedFrom(const SheetPlacement& sheet, double latitude, double longitudeWest);
