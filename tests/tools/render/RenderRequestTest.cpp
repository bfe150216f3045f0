// The command line of orovia-render: what each option sets, and the command lines refused as
// usage errors with the reason.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "RenderRequest.h"

namespace {

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

const std::string Required = "--lat 36.3 --lon 117 --data d -o out.png";

TEST(RenderRequest, TheRequiredOptionsAloneGiveTheViewersDefaults) {
    const auto parsed = ParseRenderRequest(Words(Required));
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    const RenderRequest& r = parsed.value();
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

TEST(RenderRequest, EveryOptionSetsWhatItNames) {
    const auto parsed = ParseRenderRequest(
        Words("-o x.png --size 3840x2000 --view 3d --palette natural --exaggeration 50 "
              "--focus-width 300 --colors --cities --markings --data /srv/maps --lon 105.5 "
              "--lat 49.99"));
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    const RenderRequest& r = parsed.value();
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
        ASSERT_TRUE(parsed.ok()) << c.option << ": " << parsed.error();
        EXPECT_EQ(parsed.value().view, c.view) << c.option;
        EXPECT_EQ(parsed.value().palette, c.palette) << c.option;
        EXPECT_EQ(parsed.value().paletteFile, c.paletteFile) << c.option;
    }
}

TEST(RenderRequest, LooksTheWayNamed) {
    EXPECT_EQ(ParseRenderRequest(Words(Required)).value().look, ViewDirection::North);
    const std::pair<const char*, ViewDirection> cases[] = {{"north", ViewDirection::North},
                                                           {"east", ViewDirection::East},
                                                           {"south", ViewDirection::South},
                                                           {"west", ViewDirection::West}};
    for (const auto& [name, look] : cases) {
        const auto parsed = ParseRenderRequest(Words(Required + " --look " + name));
        ASSERT_TRUE(parsed.ok()) << name;
        EXPECT_EQ(parsed.value().look, look) << name;
    }
}

struct Refusal {
    std::string line;
    std::string reason;
};

TEST(RenderRequest, MalformedCommandLinesAreRefusedWithTheReason) {
    const std::vector<Refusal> cases{
        {"--lon 117 --data d -o x", "--lat and --lon are required"},
        {"--lat 36 --data d -o x", "--lat and --lon are required"},
        {"--lat 36 --lon 117 --data d", "-o is required"},
        {Required + " --lat", "--lat needs a value"},
        {Required + " --colour", "unknown argument --colour"},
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
    };
    for (const Refusal& c : cases) {
        const auto parsed = ParseRenderRequest(Words(c.line));
        ASSERT_FALSE(parsed.ok()) << c.line;
        EXPECT_EQ(parsed.error(), c.reason) << c.line;
    }
}

TEST(RenderRequest, TheViewshedTakesItsObserverInDegreesWest) {
    const auto parsed = ParseRenderRequest(Words(Required + " --viewshed 36.5785,118.2923"));
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    ASSERT_TRUE(parsed.value().viewshed.has_value());
    EXPECT_DOUBLE_EQ(parsed.value().viewshed->latitude, 36.5785);
    EXPECT_DOUBLE_EQ(parsed.value().viewshed->longitudeWest, 118.2923);
    EXPECT_FALSE(ParseRenderRequest(Words(Required)).value().viewshed.has_value());

    const std::vector<Refusal> cases{
        {Required + " --viewshed 36.5", "bad value for --viewshed: 36.5"},
        {Required + " --viewshed 36.5,-118.3", "bad value for --viewshed: 36.5,-118.3"},
        {Required + " --viewshed 36,5;118", "bad value for --viewshed: 36,5;118"},
        {Required + " --viewshed 36.5,118.3 --view 3d",
         "--viewshed shades the map: --view main or topo"},
    };
    for (const Refusal& c : cases) {
        const auto refused = ParseRenderRequest(Words(c.line));
        ASSERT_FALSE(refused.ok()) << c.line;
        EXPECT_EQ(refused.error(), c.reason) << c.line;
    }
}

// The program then looks for the viewer's own map files.
TEST(RenderRequest, TheDataDirectoryMayBeLeftOut) {
    const auto parsed = ParseRenderRequest(Words("--lat 36 --lon 117 -o x"));
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    EXPECT_EQ(parsed.value().dataDirectory, "");
}

TEST(RenderRequest, TheLargestPictureIsAccepted) {
    const auto parsed = ParseRenderRequest(Words(Required + " --size 8192x8192"));
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    EXPECT_EQ(parsed.value().width, 8192);
}

}  // namespace
