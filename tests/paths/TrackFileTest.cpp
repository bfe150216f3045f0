// The GPX and KML reader: the points of good files with their elevations, which list a GPX file's
// path comes from, and hostile files refused with a message that says why.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "CaseName.h"
#include "TempDirectory.h"
#include "paths/TrackFile.h"

namespace {

const char* const Gpx =
    R"(<?xml version="1.0" encoding="UTF-8"?>
<gpx version="1.1" creator="hand" xmlns="http://www.topografix.com/GPX/1/1">
  <wpt lat="36.5785" lon="-118.2923"><name>Mount Whitney</name><ele>4421</ele></wpt>
  <rte><rtept lat="36.6" lon="-118.1"/><rtept lat="36.59" lon="-118.2"/></rte>
  <trk><name>Whitney Portal</name><trkseg>
    <trkpt lat="36.5870" lon="-118.2400"><ele>2548.5</ele></trkpt>
    <trkpt lat=" 36.5800 " lon="-118.2700"><ele> 3300 </ele><time>2026-07-01T08:00:00Z</time></trkpt>
    <trkpt lat="36.5785" lon="-118.2923"/>
  </trkseg></trk>
</gpx>
)";

TEST(TrackFileTest, AGpxTrackWithItsElevations) {
    const auto track = ParseTrackText(Gpx);
    ASSERT_TRUE(track.Ok()) << track.Error();
    const auto& points = track.Value().points;
    EXPECT_EQ(track.Value().kind, "track");
    ASSERT_EQ(points.size(), 3u);
    EXPECT_DOUBLE_EQ(points[0].place.latitude, 36.587);
    EXPECT_DOUBLE_EQ(points[0].place.longitudeWest, 118.24) << "degrees west, as kept";
    EXPECT_EQ(points[0].elevationMetres, 2548.5);
    EXPECT_EQ(points[1].elevationMetres, 3300.0);
    EXPECT_FALSE(points[2].elevationMetres);
}

TEST(TrackFileTest, ARouteWhenThereIsNoTrackThenWaypoints) {
    std::string routeOnly = Gpx;
    routeOnly.erase(routeOnly.find("<trk>"),
                    routeOnly.find("</trk>") + 6 - routeOnly.find("<trk>"));
    const auto route = ParseTrackText(routeOnly);
    ASSERT_TRUE(route.Ok()) << route.Error();
    EXPECT_EQ(route.Value().kind, "route");
    EXPECT_EQ(route.Value().points.size(), 2u);

    const auto waypoints = ParseTrackText(
        R"(<gpx><wpt lat="40" lon="-120"/><wpt lat="41" lon="-121"><ele>9</ele></wpt></gpx>)");
    ASSERT_TRUE(waypoints.Ok()) << waypoints.Error();
    EXPECT_EQ(waypoints.Value().kind, "waypoints");
    EXPECT_EQ(waypoints.Value().points[1].elevationMetres, 9.0);
}

TEST(TrackFileTest, AKmlLineStringsCoordinates) {
    const auto line = ParseTrackText(
        R"(<kml xmlns="http://www.opengis.net/kml/2.2"><Document><Placemark><LineString>
             <coordinates>-118.063,36.606,1130 -118.2923,36.5785
             -118.3,36.5,4000.5</coordinates></LineString></Placemark></Document></kml>)");
    ASSERT_TRUE(line.Ok()) << line.Error();
    const auto& points = line.Value().points;
    ASSERT_EQ(points.size(), 3u);
    EXPECT_DOUBLE_EQ(points[0].place.latitude, 36.606);
    EXPECT_DOUBLE_EQ(points[0].place.longitudeWest, 118.063);
    EXPECT_EQ(points[0].elevationMetres, 1130.0);
    EXPECT_FALSE(points[1].elevationMetres);
    EXPECT_EQ(points[2].elevationMetres, 4000.5);
}

struct HostileCase {
    const char* name;
    std::string text;
    const char* says;  // part of the message
};

class HostileTrackTest : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileTrackTest, IsRefusedSayingWhy) {
    const TrackLimits limits{4096, 16, 5};
    const auto track = ParseTrackText(GetParam().text, limits);
    ASSERT_FALSE(track.Ok());
    EXPECT_NE(track.Error().find(GetParam().says), std::string::npos) << track.Error();
}

std::string Nested(int depth) {
    std::string text = "<gpx>";
    for (int i = 0; i < depth; ++i)
        text += "<x>";
    for (int i = 0; i < depth; ++i)
        text += "</x>";
    return text + "</gpx>";
}

std::string ManyPoints(int count) {
    std::string text = "<gpx><trk><trkseg>";
    for (int i = 0; i < count; ++i)
        text += R"(<trkpt lat="40" lon="-120"/>)";
    return text + "</trkseg></trk></gpx>";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileTrackTest,
    ::testing::Values(
        HostileCase{"NotXml", "PK\x03\x04 this is a zip", "not well-formed XML"},
        HostileCase{"Empty", "", "not well-formed XML"},
        HostileCase{"Cut", "<gpx><trk><trkseg><trkpt lat=\"40\"", "not well-formed XML"},
        HostileCase{"OtherXml", "<svg><path/></svg>", "neither GPX nor KML"},
        HostileCase{"TooLarge", std::string(5000, ' ') + "<gpx/>", "larger than"},
        HostileCase{"TooDeep", Nested(20), "nest more than 16"},
        HostileCase{"TooManyPoints", ManyPoints(6), "more than 5 points"},
        HostileCase{"Entities",
                    "<!DOCTYPE gpx [<!ENTITY a \"aaaa\"><!ENTITY b \"&a;&a;&a;\">]><gpx>&b;</gpx>",
                    "document type"},
        HostileCase{"NoPlace", R"(<gpx><trk><trkseg><trkpt lat="40"/></trkseg></trk></gpx>)",
                    "point 1 has no valid lat and lon"},
        HostileCase{"OffTheEarth", R"(<gpx><wpt lat="95" lon="-120"/></gpx>)",
                    "no valid lat and lon"},
        HostileCase{"NotANumber", R"(<gpx><wpt lat="4O" lon="-120"/></gpx>)",
                    "no valid lat and lon"},
        HostileCase{"NoPoints", "<gpx><trk><name>x</name></trk></gpx>",
                    "no track, route or waypoints"},
        HostileCase{"KmlWithoutLine", "<kml><Point><coordinates>1,2</coordinates></Point></kml>",
                    "no LineString"},
        HostileCase{"KmlBadTuple",
                    "<kml><LineString><coordinates>-120,40 -121</coordinates></LineString></kml>",
                    "point 2 has no valid longitude and latitude"}),
    [](const auto& row) { return CaseName(row.param.name); });

TEST(TrackFileTest, AFileTooLargeOrMissingNamesIt) {
    const TempDirectory directory;  // the working directory while it lasts
    const std::string path = "big.gpx";
    std::ofstream(path) << std::string(300, ' ') << ManyPoints(1);
    const auto big = ReadTrackFile(path, TrackLimits{256, 16, 5});
    ASSERT_FALSE(big.Ok());
    EXPECT_NE(big.Error().find("big.gpx"), std::string::npos) << big.Error();

    const auto missing = ReadTrackFile("none.gpx");
    ASSERT_FALSE(missing.Ok());
    EXPECT_NE(missing.Error().find("none.gpx"), std::string::npos) << missing.Error();
}

TEST(TrackFileTest, AGoodFileIsReadWhole) {
    const TempDirectory directory;  // the working directory while it lasts
    const std::string path = "hike.gpx";
    std::ofstream(path) << Gpx;
    const auto track = ReadTrackFile(path);
    ASSERT_TRUE(track.Ok()) << track.Error();
    EXPECT_EQ(track.Value().points.size(), 3u);
}

}  // namespace
