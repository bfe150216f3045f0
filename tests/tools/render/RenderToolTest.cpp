// orovia-render as a user runs it: its pictures are, pixel for pixel, what the viewer shows after
// the same choices made through its menus; every failure is a clear message, exit status 1, and
// no output file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "CommandIds.h"
#include "DialogIds.h"
#include "MainWindowFixture.h"
#include "ProgramRun.h"
#include "TempDirectory.h"
#include "closeup/CloseUpWindow.h"
#include "gdi/PngEncoding.h"
#include "mainwin/ProfileWindow.h"
#include "win/messaging/Messages.h"
#include "win/testseam/DialogSeam.h"
#include "win/widgets/WindowScreen.h"

#include <zlib.h>

namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Where two pictures first differ, and how many pixels do; empty when they are the same.
std::string Difference(const gdi::Bitmap& made, const gdi::Bitmap& shown) {
    if (made.Width() != shown.Width() || made.Height() != shown.Height())
        return "sizes " + std::to_string(made.Width()) + "x" + std::to_string(made.Height()) +
               " and " + std::to_string(shown.Width()) + "x" + std::to_string(shown.Height());
    long differing = 0;
    std::string first;
    for (int y = 0; y < made.Height(); ++y)
        for (int x = 0; x < made.Width(); ++x)
            if (made.Pixel(x, y) != shown.Pixel(x, y) && differing++ == 0)
                first = "first at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return differing == 0 ? "" : std::to_string(differing) + " pixels differ, " + first;
}

class RenderTool : public MainWindowTest {
protected:
    // The viewer's window drawn whole, as after it was covered and shown again. Redraws of parts
    // may leave marks a whole drawing covers: the one-pixel outline of the reading-in boxes of a
    // new map, say, along the control strip.
    const gdi::Bitmap& Repainted(HWND target) const {
        InvalidateRect(target, nullptr, true);
        UpdateWindow(target);
        return *win::test::ClientBitmap(target);
    }
    // Runs orovia-render on the data in the working directory, writing `out`.
    ProgramRun Render(const std::string& arguments, const std::string& out = "out.png") const {
        return RunCommand(std::string(OROVIA_RENDER_EXE) + " " + arguments + " --data " +
                          fs::current_path().string() + " -o " + out);
    }
    gdi::Bitmap Picture(const std::string& arguments) const {
        const ProgramRun run = Render(arguments);
        EXPECT_EQ(run.status, 0) << run.output;
        const auto picture = gdi::DecodePng(Bytes("out.png"));
        EXPECT_TRUE(picture.has_value()) << "out.png is no PNG file";
        return picture.value_or(gdi::Bitmap());
    }
    void Choose(HWND target, UINT command) const {
        ASSERT_TRUE(win::test::ChooseMenuItem(target, command)) << "menu item " << command;
        win::test::ProcessMessages();
    }
};

TEST_F(RenderTool, TheMainViewAtTheStartingPositionIsTheViewersWindow) {
    // The viewer starts at 47.5 N 120 W with every option at its default.
    EXPECT_EQ(Difference(Picture("--lat 47.5 --lon 120"), Client()), "");
}

struct ViewerChoices {
    const char* name;
    std::vector<UINT> display;  // display commands, before the position is given
    float latitude, longitude;
    std::vector<UINT> options;  // option and palette commands, after it
    const char* arguments;
};

class RenderedViews : public RenderTool, public ::testing::WithParamInterface<ViewerChoices> {};

TEST_P(RenderedViews, AreWhatTheViewerShowsAfterTheSameChoices) {
    const ViewerChoices& c = GetParam();
    for (const UINT command : c.display)
        Choose(window->HWindow, command);
    window->GoToLocation(c.latitude, c.longitude);
    for (const UINT command : c.options)
        Choose(window->HWindow, command);
    EXPECT_EQ(Difference(Picture(c.arguments), Repainted(window->HWindow)), "");
}

INSTANTIATE_TEST_SUITE_P(
    Choices, RenderedViews,
    ::testing::Values(
        // Another sheet, loaded for the position.
        ViewerChoices{"MainViewElsewhere",
                      {},
                      36.3f,
                      117.0f,
                      {cmd::AddColors, cmd::ShowCities},
                      "--lat 36.3 --lon 117 --colors --cities"},
        ViewerChoices{"Expanded3D",
                      {cmd::Expand3DDisplay},
                      40.76f,
                      111.89f,
                      {cmd::AddColors, cmd::NaturalPalette},
                      "--lat 40.76 --lon 111.89 --view 3d --colors --palette natural"},
        // The position's cell is marked on the map.
        ViewerChoices{"ExpandedMap",
                      {cmd::ExpandTopographicView},
                      46.85f,
                      121.76f,
                      {cmd::LatLongMarkings, cmd::ShowCities, cmd::ShadingOnly},
                      "--lat 46.85 --lon 121.76 --view topo --markings --cities --palette shading"},
        // The Sierra Nevada lit, in the main view's map and its coloured 3D view.
        ViewerChoices{"MainViewLit",
                      {},
                      37.3f,
                      118.8f,
                      {cmd::AddColors, cmd::NaturalPalette, cmd::Hillshade},
                      "--lat 37.3 --lon 118.8 --colors --palette natural --hillshade"}),
    [](const auto& param) { return std::string(param.param.name); });

// "whit" finds Mount Whitney first, the city table's label at 36.58 N 118.29 W, where Find Place
// goes; a position typed there reads as the viewer reads it: 36 34.7 N 118 17.5 W.
TEST_F(RenderTool, APlaceIsCentredAsFindPlaceCentresIt) {
    Choose(window->HWindow, cmd::ShowCities);
    window->GoToLocation(36.58f, 118.29f);
    const ProgramRun run = Render("--place whit --cities");
    EXPECT_NE(run.output.find("note: --place: Mount Whitney"), std::string::npos) << run.output;
    EXPECT_EQ(Difference(Picture("--place whit --cities"), Repainted(window->HWindow)), "");
    window->GoToLocation(36.578333f, 118.291667f);
    EXPECT_EQ(
        Difference(Picture("--place '36 34.7 N 118 17.5 W' --cities"), Repainted(window->HWindow)),
        "");
}

TEST_F(RenderTool, DrawsTheContoursAndScaleBarTheViewerDraws) {
    Choose(window->HWindow, cmd::ExpandTopographicView);
    window->GoToLocation(46.85f, 121.76f);
    Choose(window->HWindow, cmd::Hillshade);
    answers.Push([](win::ModalQuestion& q) {
        win::test::PickListLine(q.dialog, dlg::contours::List, 3);  // 1,000 feet
        return IDOK;
    });
    Choose(window->HWindow, cmd::ContourInterval);
    EXPECT_EQ(
        Difference(Picture("--lat 46.85 --lon 121.76 --view topo --hillshade --contours 1000"),
                   Repainted(window->HWindow)),
        "");
}

TEST_F(RenderTool, LooksTheWayTheViewerIsTurned) {
    window->GoToLocation(46.85f, 121.76f);
    Choose(window->HWindow, cmd::ShowCities);
    win::test::PressClientKey(window->HWindow, VK_OEM_4);  // west
    EXPECT_EQ(Difference(Picture("--lat 46.85 --lon 121.76 --cities --look west"),
                         Repainted(window->HWindow)),
              "");
}

// Lake Tahoe at 39.1 N 120.05 W, colours on, turned as a drag or Shift with a bracket turns it.
TEST_F(RenderTool, ATurnedHeadingIsWhatTheViewerShowsTurnedAsFar) {
    window->GoToLocation(39.1f, 120.05f);
    Choose(window->HWindow, cmd::AddColors);
    Choose(window->HWindow, cmd::ShowCities);
    window->TurnViewTo(30.0);
    win::test::ProcessMessages();
    EXPECT_EQ(Difference(Picture("--lat 39.1 --lon 120.05 --colors --cities --heading 30"),
                         Repainted(window->HWindow)),
              "");
}

TEST_F(RenderTool, HeadingsOnTheQuarterDirectionsAreTheirLooks) {
    const std::pair<const char*, const char*> cases[] = {
        {"0", "north"}, {"90", "east"}, {"180", "south"}, {"270", "west"}, {"-270", "east"}};
    for (const auto& [heading, look] : cases) {
        const std::string place = "--lat 41.4 --lon 122.2 --view 3d --colors --cities ";
        EXPECT_EQ(
            Difference(Picture(place + "--heading " + heading), Picture(place + "--look " + look)),
            "")
            << heading;
    }
}

// ---------------------------------------------------------------------------------------------
// Animated PNG files read without the program's own encoder: chunks checked by their CRC, image
// data inflated by zlib and unfiltered by every filter a PNG file may use.

struct Chunk {
    std::string type;
    std::vector<std::uint8_t> data;
};

std::uint32_t BigEndian(const std::uint8_t* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

// The file's chunks; fails the test on a bad signature, length or CRC.
std::vector<Chunk> ChunksOf(const std::vector<std::uint8_t>& file) {
    static const std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<Chunk> chunks;
    if (file.size() < 8 || !std::equal(signature, signature + 8, file.begin())) {
        ADD_FAILURE() << "no PNG signature";
        return chunks;
    }
    std::size_t at = 8;
    while (at + 12 <= file.size()) {
        const std::uint32_t length = BigEndian(&file[at]);
        if (at + 12 + length > file.size()) {
            ADD_FAILURE() << "a chunk runs past the end";
            break;
        }
        const std::uint8_t* type = &file[at + 4];
        const uLong crc = crc32(0L, type, 4 + length);
        EXPECT_EQ(crc, BigEndian(&file[at + 8 + length])) << "CRC of chunk " << chunks.size();
        chunks.push_back(
            {std::string(type, type + 4), std::vector<std::uint8_t>(type + 4, type + 4 + length)});
        at += 12 + length;
    }
    EXPECT_EQ(at, file.size()) << "bytes after the last chunk";
    return chunks;
}

int Paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// An 8-bit RGB picture from its zlib stream.
gdi::Bitmap Unpacked(const std::vector<std::uint8_t>& packed, int width, int height) {
    const std::size_t stride = 1 + 3 * static_cast<std::size_t>(width);
    std::vector<std::uint8_t> raw(stride * static_cast<std::size_t>(height));
    uLongf size = static_cast<uLongf>(raw.size());
    EXPECT_EQ(uncompress(raw.data(), &size, packed.data(), static_cast<uLong>(packed.size())),
              Z_OK);
    EXPECT_EQ(size, raw.size());
    gdi::Bitmap picture(width, height);
    std::vector<std::uint8_t> above(stride - 1, 0), row(stride - 1);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* in = &raw[stride * static_cast<std::size_t>(y)];
        for (std::size_t i = 0; i < stride - 1; ++i) {
            const int a = i >= 3 ? row[i - 3] : 0, b = above[i], c = i >= 3 ? above[i - 3] : 0;
            const int predictions[] = {0, a, b, (a + b) / 2, Paeth(a, b, c)};
            EXPECT_LT(in[0], 5) << "filter of row " << y;
            row[i] = static_cast<std::uint8_t>(in[1 + i] + predictions[in[0] % 5]);
        }
        for (int x = 0; x < width; ++x) {
            const std::size_t i = 3 * static_cast<std::size_t>(x);
            picture.SetPixel(x, y, RGB(row[i], row[i + 1], row[i + 2]));
        }
        above = row;
    }
    return picture;
}

struct Animation {
    std::uint32_t frames = 0;  // as acTL says
    std::uint32_t plays = 0;
    std::vector<gdi::Bitmap> pictures;
    std::vector<std::uint32_t> sequence;  // of the fcTL and fdAT chunks, in file order
    std::vector<double> delays;           // seconds
};

Animation AnimationOf(const std::vector<std::uint8_t>& file) {
    Animation animation;
    int width = 0, height = 0;
    std::vector<std::uint8_t> packed;
    const auto endFrame = [&] {
        if (!packed.empty()) animation.pictures.push_back(Unpacked(packed, width, height));
        packed.clear();
    };
    for (const Chunk& chunk : ChunksOf(file)) {
        const std::uint8_t* d = chunk.data.data();
        if (chunk.type == "IHDR") {
            width = static_cast<int>(BigEndian(d));
            height = static_cast<int>(BigEndian(d + 4));
            EXPECT_EQ(d[8], 8);
            EXPECT_EQ(d[9], 2) << "RGB";
        } else if (chunk.type == "acTL") {
            animation.frames = BigEndian(d);
            animation.plays = BigEndian(d + 4);
        } else if (chunk.type == "fcTL") {
            endFrame();
            animation.sequence.push_back(BigEndian(d));
            EXPECT_EQ(BigEndian(d + 4), static_cast<std::uint32_t>(width)) << "a whole frame";
            EXPECT_EQ(BigEndian(d + 8), static_cast<std::uint32_t>(height));
            EXPECT_EQ(BigEndian(d + 12), 0u);
            EXPECT_EQ(BigEndian(d + 16), 0u);
            animation.delays.push_back((d[20] << 8 | d[21]) / double(d[22] << 8 | d[23]));
        } else if (chunk.type == "IDAT") {
            packed.insert(packed.end(), chunk.data.begin(), chunk.data.end());
        } else if (chunk.type == "fdAT") {
            animation.sequence.push_back(BigEndian(d));
            packed.insert(packed.end(), chunk.data.begin() + 4, chunk.data.end());
        } else if (chunk.type == "IEND") {
            endFrame();
        }
    }
    return animation;
}

// Four frames turning 90 degrees from 10: each is the still picture of 10, 32.5, 55 and 77.5.
TEST_F(RenderTool, AnAnimationsFramesAreThePicturesOfTheirHeadings) {
    const std::string place = "--lat 41.4 --lon 122.2 --view 3d --colors --cities --size 400x300 ";
    const ProgramRun run = Render(place + "--heading 10 --frames 4 --turn 90", "spin.png");
    ASSERT_EQ(run.status, 0) << run.output;
    const std::vector<std::uint8_t> file = Bytes("spin.png");
    const Animation animation = AnimationOf(file);
    EXPECT_EQ(animation.frames, 4u);
    EXPECT_EQ(animation.plays, 0u) << "over and over";
    EXPECT_EQ(animation.sequence, (std::vector<std::uint32_t>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(animation.delays, (std::vector<double>{0.1, 0.1, 0.1, 0.1}));
    ASSERT_EQ(animation.pictures.size(), 4u);
    const char* headings[] = {"10", "32.5", "55", "77.5"};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(Difference(animation.pictures[static_cast<std::size_t>(k)],
                             Picture(place + "--heading " + headings[k])),
                  "")
            << "frame " << k;
    // A reader of still pictures sees the first frame.
    const auto still = gdi::DecodePng(file);
    ASSERT_TRUE(still.has_value());
    EXPECT_EQ(Difference(*still, animation.pictures[0]), "");
    // And the frames differ from each other: the view has turned.
    EXPECT_NE(Difference(animation.pictures[0], animation.pictures[1]), "");
}

// A GPX track through the points (degrees N, degrees W), written as `name`.
void WriteTrack(const std::string& name, const std::vector<std::pair<double, double>>& points) {
    std::string text =
        "<gpx version=\"1.1\" xmlns=\"http://www.topografix.com/GPX/1/1\"><trk><trkseg>";
    for (const auto& [north, west] : points)
        text +=
            "<trkpt lat=\"" + std::to_string(north) + "\" lon=\"-" + std::to_string(west) + "\"/>";
    text += "</trkseg></trk></gpx>";
    TempDirectory::Write(name, std::vector<std::uint8_t>(text.begin(), text.end()));
}

// A track 0.6 degrees up the meridian of 122.2 W from 41.01 N and back down it: four frames at 0,
// 1/3, 2/3 and the whole of its length lie at 41.01, 41.41, 41.41 and 41.01 N (a meridian's
// degrees differ in length by a ten-thousandth over the track, a hundred-thousandth of a degree
// here), the first two looking north along it and the last two south, more than 2 km from the
// turn. Each frame is the still picture of its place and heading with the track shown.
TEST_F(RenderTool, AnAnimationAlongATrackIsThePicturesOfItsPlaces) {
    WriteTrack("there.gpx", {{41.01, 122.2}, {41.61, 122.2}, {41.01, 122.2}});
    const std::string options = "--colors --cities --track there.gpx ";
    const ProgramRun run = Render(options + "--frames 4", "fly.png");
    ASSERT_EQ(run.status, 0) << run.output;
    const Animation animation = AnimationOf(Bytes("fly.png"));
    EXPECT_EQ(animation.frames, 4u);
    ASSERT_EQ(animation.pictures.size(), 4u);
    const char* stills[] = {
        "--lat 41.01 --lon 122.2 --heading 0", "--lat 41.41 --lon 122.2 --heading 0",
        "--lat 41.41 --lon 122.2 --heading 180", "--lat 41.01 --lon 122.2 --heading 180"};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(Difference(animation.pictures[static_cast<std::size_t>(k)],
                             Picture(options + stills[k])),
                  "")
            << "frame " << k;
    EXPECT_NE(Difference(animation.pictures[1], animation.pictures[2]), "") << "turned round";
}

// From 41.93 N to 42.13 N the focus crosses from the sheet 44 N 125 W, which serves positions
// south of 42 N, to 45 N 125 W: the frames at 41.93, 42.03 and 42.13 N are drawn on the sheet
// their still pictures load, the track shown on each.
TEST_F(RenderTool, AnAnimationAlongATrackLoadsTheSheetsOfItsPlaces) {
    WriteTrack("north.gpx", {{41.93, 122.2}, {42.13, 122.2}});
    const std::string options = "--view 3d --track north.gpx ";
    const ProgramRun run = Render(options + "--frames 3", "fly.png");
    ASSERT_EQ(run.status, 0) << run.output;
    const Animation animation = AnimationOf(Bytes("fly.png"));
    ASSERT_EQ(animation.pictures.size(), 3u);
    const char* latitudes[] = {"41.93", "42.03", "42.13"};
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(
            Difference(animation.pictures[static_cast<std::size_t>(k)],
                       Picture(options + "--lat " + latitudes[k] + " --lon 122.2 --heading 0")),
            "")
            << "frame " << k;
}

// Up to 44.5 N the track leaves the sheet 44 N 125 W of its first frame: no still picture could
// show it there, and the animation is refused, naming the frame.
TEST_F(RenderTool, AnAnimationAlongATrackOffAFramesSheetIsRefused) {
    WriteTrack("long.gpx", {{41.93, 122.2}, {44.5, 122.2}});
    const ProgramRun run = Render("--track long.gpx --frames 3", "fly.png");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("orovia-render: frame 0 at 41.93 N 122.20 W: the track does not lie "
                              "on its map sheet"),
              std::string::npos)
        << run.output;
    EXPECT_FALSE(fs::exists("fly.png"));
}

TEST_F(RenderTool, ACloseUpIsTheWindowADoubleClickOnItsCellOpens) {
    Choose(window->HWindow, cmd::ExpandTopographicView);
    window->GoToLocation(36.3f, 117.0f);
    // 36.3 N 117 W is row 162, column 300 of the sheet 39 N 122 W: inside the cell of rows
    // 120 to 179 and columns 300 to 359, which the map shows at x 339 to 387, y 150 to 223.
    ASSERT_EQ(window->SheetLatitude, 39);
    ASSERT_EQ(window->SheetLongitude, 122);
    win::test::DoubleClickAt(window->HWindow, 360, 190);
    TCloseUpWindow* closeUp = nullptr;
    for (const auto& child : window->Children())
        if (auto* found = dynamic_cast<TCloseUpWindow*>(child.get())) closeUp = found;
    ASSERT_NE(closeUp, nullptr);
    Choose(closeUp->HWindow, cmd::LatLongMarkings);
    EXPECT_EQ(Difference(Picture("--lat 36.3 --lon 117 --view closeup --markings"),
                         Repainted(closeUp->HWindow)),
              "");
}

TEST_F(RenderTool, APathIsDrawnAndChartedAsTheViewerShowsIt) {
    window->GoToLocation(36.59f, 118.18f);
    window->ShowPath({{{36.606, 118.063}, {}}, {{36.5785, 118.2923}, {}}});
    win::test::ProcessMessages();
    const std::string path = "--lat 36.59 --lon 118.18 --path 36.606,118.063 36.5785,118.2923";
    EXPECT_EQ(Difference(Picture(path), Repainted(window->HWindow)), "");
    TProfileWindow* chart = OpenProfileWindow(*window);
    ASSERT_NE(chart, nullptr);
    const gdi::Bitmap profile = Picture(path + " --view profile");
    EXPECT_EQ(profile.Width(), 640);
    EXPECT_EQ(Difference(profile, Repainted(chart->HWindow)), "");
    // Without the path the same position is drawn as before.
    EXPECT_NE(Difference(Picture(path), Picture("--lat 36.59 --lon 118.18")), "");
}

TEST_F(RenderTool, TheSizeAskedForIsTheWindowsClientArea) {
    const gdi::Bitmap picture = Picture("--lat 36.3 --lon 117 --view 3d --size 1280x720");
    EXPECT_EQ(picture.Width(), 1280);
    EXPECT_EQ(picture.Height(), 720);
    // The 3D view fills the display area right of the control strip: terrain reaches the right
    // edge, not only the 587 pixels of the usual window.
    int drawn = 0;
    for (int y = 0; y < 720; ++y)
        drawn += picture.Pixel(1270, y) != picture.Pixel(1270, 0);
    EXPECT_GT(drawn, 100);
}

struct Failing {
    const char* name;
    std::string arguments;  // besides --data and -o
    std::string data;       // the data directory, when not the working directory
    std::string out;
    std::string message;
};

class RenderFailures : public RenderTool, public ::testing::WithParamInterface<Failing> {};

TEST_P(RenderFailures, SayWhyAndLeaveTheOutputAlone) {
    const Failing& c = GetParam();
    fs::create_directory("empty");
    TempDirectory::Write("short.pal", std::vector<std::uint8_t>(95, 1));
    TempDirectory::Write("kept.png", {'o', 'l', 'd'});
    fs::create_directory("taken.png");
    const std::string data = c.data.empty() ? fs::current_path().string() : c.data;
    const ProgramRun run = RunCommand(std::string(OROVIA_RENDER_EXE) + " " + c.arguments +
                                      " --data " + data + " -o " + c.out);
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    EXPECT_EQ(Bytes("kept.png"), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
    EXPECT_FALSE(fs::exists("out.png"));
    for (const auto& entry : fs::directory_iterator("."))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos)
            << "a temporary file was left: " << entry.path();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RenderFailures,
    ::testing::Values(Failing{"PositionWestOfTheMap", "--lat 36.3 --lon 126", "", "kept.png",
                              "orovia-render: 36.30 N 126.00 W is not on the map"},
                      Failing{"LongitudeGivenEastNegative", "--lat 36.3 --lon -117", "", "kept.png",
                              "longitudes in degrees west"},
                      Failing{"PlaceUnknown", "--place xyzzy", "", "kept.png",
                              "orovia-render: no place matches \"xyzzy\""},
                      Failing{"PlaceOffTheMap", "--place '36.3 N 117 E'", "", "kept.png",
                              "orovia-render: 36.30 N -117.00 W is not on the map"},
                      Failing{"NoDataDirectory", "--lat 36.3 --lon 117", "missing", "kept.png",
                              "orovia-render: no data directory missing"},
                      Failing{"NoMapFilesThere", "--lat 36.3 --lon 117", "empty", "kept.png",
                              "orovia-render: no map file for 36.30 N 117.00 W in empty"},
                      Failing{"PaletteMissing", "--lat 36.3 --lon 117 --palette none.pal", "",
                              "kept.png", "orovia-render: cannot open"},
                      Failing{"PaletteShort", "--lat 36.3 --lon 117 --palette short.pal", "",
                              "kept.png", "short.pal is not a palette file of 96 bytes"},
                      Failing{"OutputInAMissingFolder", "--lat 36.3 --lon 117", "",
                              "nowhere/out.png", "orovia-render: cannot create a temporary file"},
                      Failing{"OutputIsAFolder", "--lat 36.3 --lon 117", "", "taken.png",
                              "orovia-render: "}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(RenderTool, AMissingCityFileIsToldAndThePictureStillDrawn) {
    fs::remove("city.dat");
    const ProgramRun run = Render("--lat 36.3 --lon 117 --cities");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("orovia-render: note: Unable to locate city data file."),
              std::string::npos)
        << run.output;
    EXPECT_TRUE(gdi::DecodePng(Bytes("out.png")).has_value());
}

TEST_F(RenderTool, UsageErrorsExitWithTwoAndShowTheUsage) {
    const ProgramRun run = Render("--lat 36.3 --lon 117 --view side");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("bad value for --view: side"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("usage: orovia-render"), std::string::npos) << run.output;
}

TEST_F(RenderTool, AnExistingPictureIsReplacedWhole) {
    TempDirectory::Write("out.png", {'o', 'l', 'd'});
    fs::permissions("out.png",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Render("--lat 36.3 --lon 117").status, 0);
    EXPECT_TRUE(gdi::DecodePng(Bytes("out.png")).has_value());
    EXPECT_EQ(fs::status("out.png").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// The viewer's map with the viewshed from Mount Whitney shaded, as the main view and expanded.
TEST_F(RenderTool, TheViewshedIsWhatTheViewerShadesFromTheSamePoint) {
    window->GoToLocation(36.5785f, 118.2923f);
    ASSERT_TRUE(window->ShowViewshedAt(36.5785, 118.2923));
    const std::string at = "--lat 36.5785 --lon 118.2923 --viewshed 36.5785,118.2923";
    EXPECT_EQ(Difference(Picture(at), Repainted(window->HWindow)), "");
    Choose(window->HWindow, cmd::ExpandTopographicView);
    window->GoToLocation(36.5785f, 118.2923f);
    EXPECT_EQ(Difference(Picture(at + " --view topo"), Repainted(window->HWindow)), "");
    EXPECT_NE(
        Difference(Picture("--lat 36.5785 --lon 118.2923 --view topo"), Repainted(window->HWindow)),
        "")
        << "the shading shows";
}

TEST_F(RenderTool, AViewshedOffTheSheetDrawnIsRefused) {
    const ProgramRun run = Render("--lat 36.5 --lon 118 --viewshed 47.5,120", "sight.png");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("--viewshed: the observer lies off the sheet drawn"),
              std::string::npos)
        << run.output;
    EXPECT_FALSE(fs::exists("sight.png"));
}

}  // namespace
