// The command line of orovia-render: what each option sets, and the command lines refused as
// usage errors with the reason.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "RenderRequest.h"

namespace {

// Splits at whitespace only, so a run of blanks counts as one separator and quotes have no
// meaning: "--lat 36.3" gives the two words "--lat" and "36.3". A value containing a space
// therefore can't be written in these tests.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    // The extraction fails once only blanks or nothing remain, which ends the loop. No empty word
    // is ever stored, and an empty line gives an empty vector.
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// A complete command line that parses by itself. Other tests append to it, so what they add
// decides the outcome; the added text has to begin with a space, or it would run into "out.png".
const std::string Required = "--lat 36.3 --lon 117 --data d -o out.png";

TEST(RenderRequest, TheRequiredOptionsAloneGiveTheViewersDefaults) {
    const auto parsed = ParseRenderRequest(Words(Required));
    ASSERT_TRUE(parsed.Ok()) << parsed.Error();
    const RenderRequest& r = parsed.Value();
    EXPECT_DOUBLE_EQ(r.latitude, 36.3);
    EXPECT_DOUBLE_EQ(r.longitude, 117.0);
    EXPECT_EQ(r.dataDirectory, "d");
    EXPECT_EQ(r.output, "out.png");
    EXPECT_EQ(r.focusWidthMiles, 100);
    EXPECT_FALSE(r.exaggeration.has_value()) << "heights scale by themselves";
    EXPECT_EQ(r.palette, RenderedPalette::HighContrast);
    EXPECT_FALSE(r.colors || r.cities || r.markings || r.profiles);
    EXPECT_EQ(r.view, RenderedView::Main);
    EXPECT_EQ(r.width, 587);
    EXPECT_EQ(r.height, 374);
}

// The position is found later, from the data directory's places.
TEST(RenderRequest, APlaceTakesThePlaceOfTheLatitudeAndLongitude) {
    const auto parsed = ParseRenderRequest(Words("--place whit --data d -o out.png"));
    ASSERT_TRUE(parsed.Ok()) << parsed.Error();
    EXPECT_EQ(parsed.Value().place, "whit");
}

TEST(RenderRequest, EveryOptionSetsWhatItNames) {
    const auto parsed = ParseRenderRequest(
        Words("-o x.png --size 3840x2000 --view 3d --palette natural --exaggeration 50 "
              "--focus-width 300 --colors --cities --markings --data /srv/maps --lon 105.5 "
              "--lat 49.99"));
    ASSERT_TRUE(parsed.Ok()) << parsed.Error();
    const RenderRequest& r = parsed.Value();
    EXPECT_DOUBLE_EQ(r.latitude, 49.99);
    EXPECT_DOUBLE_EQ(r.longitude, 105.5);
    EXPECT_EQ(r.width, 3840);
    EXPECT_EQ(r.height, 2000);
    EXPECT_EQ(r.view, RenderedView::Perspective);
    EXPECT_EQ(r.palette, RenderedPalette::Natural);
    EXPECT_EQ(r.exaggeration, 50);
    EXPECT_EQ(r.focusWidthMiles, 300);
    EXPECT_TRUE(r.colors && r.cities && r.markings);
    EXPECT_EQ(r.dataDirectory, "/srv/maps");
}

// One row sets view and palette together. paletteFile stays empty for the built-in palettes and
// holds the word as typed when the palette is a file.
struct NamedValue {
    std::string option;
    RenderedView view;
    RenderedPalette palette;
    std::string paletteFile;
};

TEST(RenderRequest, ViewsAndPalettesByName) {
    const std::vector<NamedValue> cases{
        {"--view main --palette high-contrast", RenderedView::Main, RenderedPalette::HighContrast,
         ""},
        {"--view topo --palette shading", RenderedView::Topographic, RenderedPalette::ShadingOnly,
         ""},
        {"--view closeup --profiles --palette my.pal", RenderedView::CloseUp, RenderedPalette::File,
         "my.pal"},
        // A palette file may be called like a built-in palette only by its path.
        {"--view 3d --palette ./natural", RenderedView::Perspective, RenderedPalette::File,
         "./natural"},
    };
    for (const NamedValue& c : cases) {
        const auto parsed = ParseRenderRequest(Words(Required + " " + c.option));
        ASSERT_TRUE(parsed.Ok()) << c.option << ": " << parsed.Error();
        EXPECT_EQ(parsed.Value().view, c.view) << c.option;
        EXPECT_EQ(parsed.Value().palette, c.palette) << c.option;
        EXPECT_EQ(parsed.Value().paletteFile, c.paletteFile) << c.option;
    }
}

TEST(RenderRequest, TheRelief) {
    const RenderRequest plain = ParseRenderRequest(Words(Required)).Value();
    EXPECT_FALSE(plain.hillshade);
    EXPECT_EQ(plain.contourFeet, 0);
    EXPECT_EQ(plain.blend, ReliefBlend::Igor);
    const auto parsed =
        ParseRenderRequest(Words(Required + " --hillshade --contours 250 --blend multiply"));
    ASSERT_TRUE(parsed.Ok()) << parsed.Error();
    EXPECT_TRUE(parsed.Value().hillshade);
    EXPECT_EQ(parsed.Value().contourFeet, 250);
    EXPECT_EQ(parsed.Value().blend, ReliefBlend::SoftMultiply);
}

TEST(RenderRequest, LooksTheWayNamed) {
    EXPECT_EQ(ParseRenderRequest(Words(Required)).Value().look, ViewDirection::North);
    const std::pair<const char*, ViewDirection> cases[] = {{"north", ViewDirection::North},
                                                           {"east", ViewDirection::East},
                                                           {"south", ViewDirection::South},
                                                           {"west", ViewDirection::West}};
    for (const auto& [name, look] : cases) {
        const auto parsed = ParseRenderRequest(Words(Required + " --look " + name));
        ASSERT_TRUE(parsed.Ok()) << name;
        EXPECT_EQ(parsed.Value().look, look) << name;
    }
}

TEST(RenderRequest, TakesAHeadingAndFramesTurningFromIt) {
    const auto single = ParseRenderRequest(Words(Required + " --heading 37.5"));
    ASSERT_TRUE(single.Ok()) << single.Error();
    EXPECT_EQ(single.Value().heading, 37.5);
    EXPECT_EQ(single.Value().frames, 1);
    EXPECT_EQ(FrameHeading(single.Value(), 0), 37.5);
    // Without --turn the frames make a whole turn: 36 frames 10 degrees apart.
    const auto whole = ParseRenderRequest(Words(Required + " --look south --frames 36"));
    ASSERT_TRUE(whole.Ok()) << whole.Error();
    EXPECT_EQ(FrameHeading(whole.Value(), 0), 180.0);
    EXPECT_EQ(FrameHeading(whole.Value(), 9), 270.0);
    const auto back = ParseRenderRequest(Words(Required + " --frames 3 --turn -90"));
    ASSERT_TRUE(back.Ok()) << back.Error();
    EXPECT_EQ(FrameHeading(back.Value(), 2), -60.0);
}

TEST(RenderRequest, RefusesHeadingsAndFramesThatCannotBe) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {Required + " --heading north", "bad value for --heading: north"},
        {Required + " --heading nan", "bad value for --heading: nan"},
        {Required + " --heading 10 --look east", "--look and --heading exclude each other"},
        {Required + " --frames 0", "bad value for --frames: 0"},
        {Required + " --frames 721", "bad value for --frames: 721"},
        {Required + " --frames 2.5", "bad value for --frames: 2.5"},
        {Required + " --turn 90", "--turn needs --frames"},
        {Required + " --frames 4 --turn x", "bad value for --turn: x"},
        {Required + " --frames 4 --view topo", "--frames turns the 3D view: --view main or 3d"},
    };
    for (const auto& [line, reason] : cases) {
        const auto parsed = ParseRenderRequest(Words(line));
        ASSERT_FALSE(parsed.Ok()) << line;
        EXPECT_EQ(parsed.Error(), reason) << line;
    }
}

// The reason is compared whole, not searched for a part, so a change of wording in the parser has
// to be repeated here.
struct Refusal {
    std::string line;
    std::string reason;
};

TEST(RenderRequest, MalformedCommandLinesAreRefusedWithTheReason) {
    const std::vector<Refusal> cases{
        {"--lon 117 --data d -o x", "--lat and --lon are required"},
        {"--lat 36 --data d -o x", "--lat and --lon are required"},
        {"--lat 36 --lon 117 --data d", "-o is required"},
        {"--place Bend --lat 36 --data d -o x", "--place and --lat/--lon exclude each other"},
        {"--lon 117 --place Bend --data d -o x", "--place and --lat/--lon exclude each other"},
        {Required + " --lat", "--lat needs a value"},
        {Required + " --colour", "unknown option --colour"},
        {"--lat 36N --lon 117 --data d -o x", "bad value for --lat: 36N"},
        {"--lat nan --lon 117 --data d -o x", "bad value for --lat: nan"},
        {"--lat 1e999 --lon 117 --data d -o x", "bad value for --lat: 1e999"},
        {Required + " --focus-width 29", "bad value for --focus-width: 29"},
        {Required + " --focus-width 301", "bad value for --focus-width: 301"},
        {Required + " --focus-width 50.5", "bad value for --focus-width: 50.5"},
        {Required + " --exaggeration 0", "bad value for --exaggeration: 0"},
        {Required + " --exaggeration 51", "bad value for --exaggeration: 51"},
        {Required + " --exaggeration 2 --auto-scale",
         "--exaggeration and --auto-scale exclude each other"},
        {Required + " --view side", "bad value for --view: side"},
        {Required + " --look up", "bad value for --look: up"},
        {Required + " --look", "--look needs a value"},
        {Required + " --size 640", "bad value for --size: 640"},
        {Required + " --size 0x480", "bad value for --size: 0x480"},
        {Required + " --size 640x-1", "bad value for --size: 640x-1"},
        {Required + " --size 8193x100", "bad value for --size: 8193x100"},
        {Required + " --view closeup --size 300x300",
         "a close-up is always 300x300; --size does not apply"},
        {Required + " --profiles", "--profiles applies to --view closeup only"},
        {Required + " --contours 9", "bad value for --contours: 9"},
        {Required + " --contours 10001", "bad value for --contours: 10001"},
        {Required + " --contours 1,000", "bad value for --contours: 1,000"},
        {Required + " --contours 500.5", "bad value for --contours: 500.5"},
        {Required + " --blend soft", "bad value for --blend: soft"},
    };
    for (const Refusal& c : cases) {
        const auto parsed = ParseRenderRequest(Words(c.line));
        ASSERT_FALSE(parsed.Ok()) << c.line;
        // The reason, which may go on to say in brackets what the value must be.
        EXPECT_EQ(parsed.Error().substr(0, parsed.Error().find(" (")), c.reason) << c.line;
    }
}

// Positions are plain decimal numbers, as the viewer shows them: hexadecimal, exponents and
// numbers beyond any latitude or longitude are refused, saying what is wanted.
TEST(RenderRequest, PositionsArePlainDecimalNumbersWithinTheirRange) {
    const std::vector<Refusal> cases{
        {"--lat 0x28 --lon 117 -o x",
         "bad value for --lat: 0x28 (degrees north, 30 to 50 on the map, as a decimal number such "
         "as 39.5)"},
        {"--lat 1e308 --lon 117 -o x",
         "bad value for --lat: 1e308 (degrees north, 30 to 50 on the map, as a decimal number such "
         "as 39.5)"},
        {"--lat 36 --lon " + std::string(309, '9') + " -o x",
         "bad value for --lon: " + std::string(309, '9') +
             " (degrees west, 105 to 125 on the map, as a decimal number such as 122.25)"},
        {"--lat 36 --lon 1.2.3 -o x",
         "bad value for --lon: 1.2.3 (degrees west, 105 to 125 on the map, as a decimal number "
         "such as 122.25)"},
        {"--lat 36 --lon 117 -o x --focus-width 0x40",
         "bad value for --focus-width: 0x40 (whole miles from 30 to 300)"},
    };
    for (const Refusal& c : cases) {
        const auto parsed = ParseRenderRequest(Words(c.line));
        ASSERT_FALSE(parsed.Ok()) << c.line;
        EXPECT_EQ(parsed.Error(), c.reason) << c.line;
    }
    for (const char* line : {"--lat +36 --lon 117. -o x", "--lat .5e0 --lon 117 -o x"}) {
        const auto parsed = ParseRenderRequest(Words(line));
        EXPECT_EQ(parsed.Ok(), std::string(line).find('e') == std::string::npos) << line;
    }
    const auto signs = ParseRenderRequest(Words("--lat +36.25 --lon 117. -o x"));
    ASSERT_TRUE(signs.Ok()) << signs.Error();
    EXPECT_DOUBLE_EQ(signs.Value().latitude, 36.25);
    EXPECT_DOUBLE_EQ(signs.Value().longitude, 117.0);
}

// "--name=value" is "--name value", and "--" ends the options, after which nothing may follow.
TEST(RenderRequest, OptionsTakeTheirValueAfterAnEqualsSignToo) {
    const auto parsed = ParseRenderRequest(
        Words("--lat=36.5 --lon=117 --size=640x480 --view=3d --data=d -o - --colors --"));
    ASSERT_TRUE(parsed.Ok()) << parsed.Error();
    EXPECT_DOUBLE_EQ(parsed.Value().latitude, 36.5);
    EXPECT_EQ(parsed.Value().width, 640);
    EXPECT_EQ(parsed.Value().view, RenderedView::Perspective);
    EXPECT_EQ(parsed.Value().dataDirectory, "d");
    EXPECT_EQ(parsed.Value().output, "-");
    EXPECT_TRUE(parsed.Value().colors);
    const std::vector<Refusal> cases{
        {Required + " --colors=yes", "--colors takes no value"},
        {Required + " -- extra", "unexpected argument extra"},
        {Required + " --size=", "bad value for --size:  (WxH, each from 1 to 8192 pixels)"},
    };
    for (const Refusal& c : cases) {
        const auto refused = ParseRenderRequest(Words(c.line));
        ASSERT_FALSE(refused.Ok()) << c.line;
        EXPECT_EQ(refused.Error(), c.reason) << c.line;
    }
}

TEST(RenderRequest, APathOrATrackIsDrawnAndItsProfileShown) {
    const auto path = ParseRenderRequest(
        Words("--path 36.606,118.063 36.5785,118.2923 --view profile --data d -o x"));
    ASSERT_TRUE(path.Ok()) << path.Error();
    ASSERT_EQ(path.Value().path.size(), 2u);
    EXPECT_DOUBLE_EQ(path.Value().path[1].latitude, 36.5785);
    EXPECT_DOUBLE_EQ(path.Value().path[1].longitudeWest, 118.2923);
    EXPECT_EQ(path.Value().view, RenderedView::Profile);
    EXPECT_FALSE(path.Value().positionGiven) << "the focus goes to the path's middle";

    const auto track = ParseRenderRequest(Words(Required + " --track hike.gpx"));
    ASSERT_TRUE(track.Ok()) << track.Error();
    EXPECT_EQ(track.Value().track, "hike.gpx");
    EXPECT_TRUE(track.Value().positionGiven);
    EXPECT_TRUE(ParseRenderRequest(Words(Required)).Value().path.empty()) << "none by default";
}

TEST(RenderRequest, MalformedPathsAreRefusedWithTheReason) {
    const std::vector<Refusal> cases{
        {Required + " --path 36,118", "--path needs two positions or more: LAT,LON LAT,LON"},
        {Required + " --path 36,118 37,-118", "bad value for --path: 37,-118"},
        {Required + " --path 36,118 37", "bad value for --path: 37"},
        {Required + " --path 36,118 37,118 --track t.gpx", "--path and --track exclude each other"},
        {Required + " --view profile", "--view profile needs --path or --track"},
        {"--track t.gpx --view profile --size 640x360 --data d -o x",
         "the profile window is always 640x360; --size does not apply"},
        {"--lat 36 --track t.gpx -o x", "--lat and --lon are required"},
    };
    for (const Refusal& c : cases) {
        const auto parsed = ParseRenderRequest(Words(c.line));
        ASSERT_FALSE(parsed.Ok()) << c.line;
        EXPECT_EQ(parsed.Error(), c.reason) << c.line;
    }
}

// With --track the frames follow the track, centred on it and looking along it, instead of
// turning: what would place or turn them is refused. One frame is a still picture as before.
TEST(RenderRequest, FramesAlongATrackFollowIt) {
    const auto flight = ParseRenderRequest(Words("--track t.gpx --frames 10 --colors -o x"));
    ASSERT_TRUE(flight.Ok()) << flight.Error();
    EXPECT_TRUE(flight.Value().FollowsTrack());
    EXPECT_FALSE(ParseRenderRequest(Words(Required + " --frames 10")).Value().FollowsTrack());
    const auto still =
        ParseRenderRequest(Words(Required + " --track t.gpx --frames 1 --heading 30"));
    ASSERT_TRUE(still.Ok()) << still.Error();
    EXPECT_FALSE(still.Value().FollowsTrack());

    const std::vector<Refusal> cases{
        {"--track t.gpx --frames 10 --turn 90 -o x",
         "--turn and --track exclude each other: with --track the frames follow the track "
         "instead of turning"},
        {Required + " --track t.gpx --frames 1 --turn 90",
         "--turn and --track exclude each other: with --track the frames follow the track "
         "instead of turning"},
        {"--track t.gpx --frames 10 --heading 30 -o x",
         "--frames with --track looks along the track; --look and --heading do not apply"},
        {"--track t.gpx --frames 10 --look east -o x",
         "--frames with --track looks along the track; --look and --heading do not apply"},
        {Required + " --track t.gpx --frames 10",
         "--frames with --track centres each frame on the track; --lat, --lon and --place do "
         "not apply"},
        {"--place Tahoe --track t.gpx --frames 10 -o x",
         "--frames with --track centres each frame on the track; --lat, --lon and --place do "
         "not apply"},
    };
    for (const Refusal& c : cases) {
        const auto parsed = ParseRenderRequest(Words(c.line));
        ASSERT_FALSE(parsed.Ok()) << c.line;
        EXPECT_EQ(parsed.Error(), c.reason) << c.line;
    }
}

TEST(RenderRequest, TheViewshedTakesItsObserverInDegreesWest) {
    const auto parsed = ParseRenderRequest(Words(Required + " --viewshed 36.5785,118.2923"));
    ASSERT_TRUE(parsed.Ok()) << parsed.Error();
    ASSERT_TRUE(parsed.Value().viewshed.has_value());
    EXPECT_DOUBLE_EQ(parsed.Value().viewshed->latitude, 36.5785);
    EXPECT_DOUBLE_EQ(parsed.Value().viewshed->longitudeWest, 118.2923);
    EXPECT_FALSE(ParseRenderRequest(Words(Required)).Value().viewshed.has_value());
    const auto attached = ParseRenderRequest(Words(Required + " --viewshed=36.5785,118.2923"));
    ASSERT_TRUE(attached.Ok()) << attached.Error();
    EXPECT_DOUBLE_EQ(attached.Value().viewshed->longitudeWest, 118.2923);

    const std::vector<Refusal> cases{
        {Required + " --viewshed 36.5", "bad value for --viewshed: 36.5"},
        {Required + " --viewshed 36.5,-118.3", "bad value for --viewshed: 36.5,-118.3"},
        {Required + " --viewshed 36,5;118", "bad value for --viewshed: 36,5;118"},
        {Required + " --viewshed 36.5,118.3 --view 3d",
         "--viewshed shades the map: --view main or topo"},
        {Required + " --path 36.6,118.1 36.5,118.3 --view profile --viewshed 36.5,118.3",
         "--viewshed shades the map: --view main or topo"},
        {Required + " --viewshed 3.65e1,118.3", "bad value for --viewshed: 3.65e1,118.3"},
    };
    for (const Refusal& c : cases) {
        const auto refused = ParseRenderRequest(Words(c.line));
        ASSERT_FALSE(refused.Ok()) << c.line;
        EXPECT_EQ(refused.Error(), c.reason) << c.line;
    }
}

// The program then looks for the viewer's own map files.
TEST(RenderRequest, TheDataDirectoryMayBeLeftOut) {
    const auto parsed = ParseRenderRequest(Words("--lat 36 --lon 117 -o x"));
    ASSERT_TRUE(parsed.Ok()) << parsed.Error();
    EXPECT_EQ(parsed.Value().dataDirectory, "");
}

TEST(RenderRequest, TheLargestPictureIsAccepted) {
    const auto parsed = ParseRenderRequest(Words(Required + " --size 8192x8192"));
    ASSERT_TRUE(parsed.Ok()) << parsed.Error();
    EXPECT_EQ(parsed.Value().width, 8192);
}

}  // namespace
