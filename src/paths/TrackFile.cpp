#include "TrackFile.h"

#include <expat.h>

#include <charconv>
#include <cmath>
#include <optional>

#include "fileio/ReadWholeFile.h"

namespace {

using fileio::Failure;

// Element names arrive as "namespace|local" when the file declares a namespace.
constexpr char NamespaceSeparator = '|';
// Longer texts are no number a track file writes.
constexpr std::size_t MaxNumberText = 64;

std::string_view LocalName(const XML_Char* name) {
    std::string_view text(name);
    const auto cut = text.find_last_of(NamespaceSeparator);
    return cut == std::string_view::npos ? text : text.substr(cut + 1);
}

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// A number written as the files write them, whatever the locale; nothing for anything else.
std::optional<double> NumberIn(std::string_view text) {
    text = Trimmed(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool ValidPlace(double latitude, double longitudeEast) {
    return std::fabs(latitude) <= 90.0 && std::fabs(longitudeEast) <= 180.0;
}

class TrackReader {
public:
    TrackReader(const TrackLimits& limits) : limits_(limits) {}

    fileio::Result<Track> Read(std::string_view text);

private:
    static void XMLCALL Started(void* self, const XML_Char* name, const XML_Char** attributes) {
        static_cast<TrackReader*>(self)->Start(LocalName(name), attributes);
    }
    static void XMLCALL Ended(void* self, const XML_Char* name) {
        static_cast<TrackReader*>(self)->End(LocalName(name));
    }
    static void XMLCALL Text(void* self, const XML_Char* text, int length) {
        static_cast<TrackReader*>(self)->Collect(std::string_view(text, std::size_t(length)));
    }
    static void XMLCALL DoctypeStarted(void* self, const XML_Char*, const XML_Char*,
                                       const XML_Char*, int) {
        // Neither format has a document type; one could only bring entities to expand.
        static_cast<TrackReader*>(self)->Stop("the file declares a document type");
    }

    void Start(std::string_view name, const XML_Char** attributes);
    void End(std::string_view name);
    void Collect(std::string_view text);
    void Stop(std::string message);
    void StartPoint(std::string_view name, const XML_Char** attributes);
    void ReadCoordinates();
    bool Add(std::vector<PathPoint>& list, PathPoint point);

    const TrackLimits& limits_;
    XML_Parser parser_ = nullptr;
    std::string failure_;
    int depth_ = 0;
    bool rootSeen_ = false;
    bool kml_ = false;
    // GPX: the point being read and which list it joins; its <ele> text.
    std::vector<PathPoint>* pointList_ = nullptr;
    PathPoint point_;
    bool inElevation_ = false;
    bool inLineString_ = false;
    bool inCoordinates_ = false;
    std::string text_;
    std::vector<PathPoint> track_, route_, waypoints_, line_;
    std::size_t total_ = 0;
};

void TrackReader::Stop(std::string message) {
    if (failure_.empty()) failure_ = std::move(message);
    XML_StopParser(parser_, XML_FALSE);
}

bool TrackReader::Add(std::vector<PathPoint>& list, PathPoint point) {
    if (++total_ > limits_.points) {
        Stop("it has more than " + std::to_string(limits_.points) + " points");
        return false;
    }
    list.push_back(point);
    return true;
}

void TrackReader::Start(std::string_view name, const XML_Char** attributes) {
    if (!failure_.empty()) return;
    if (++depth_ > limits_.depth) {
        Stop("its elements nest more than " + std::to_string(limits_.depth) + " deep");
        return;
    }
    if (!rootSeen_) {
        rootSeen_ = true;
        kml_ = name == "kml";
        if (name != "gpx" && !kml_) Stop("it is XML but neither GPX nor KML");
        return;
    }
    if (kml_) {
        if (name == "LineString") inLineString_ = true;
        if (name == "coordinates" && inLineString_) {
            inCoordinates_ = true;
            text_.clear();
        }
        return;
    }
    if (pointList_ && name == "ele") {
        inElevation_ = true;
        text_.clear();
        return;
    }
    StartPoint(name, attributes);
}

void TrackReader::StartPoint(std::string_view name, const XML_Char** attributes) {
    std::vector<PathPoint>* list = name == "trkpt"   ? &track_
                                   : name == "rtept" ? &route_
                                   : name == "wpt"   ? &waypoints_
                                                     : nullptr;
    if (!list) return;
    std::optional<double> latitude, longitude;
    for (int i = 0; attributes[i] && attributes[i + 1]; i += 2) {
        const std::string_view key = attributes[i];
        if (key == "lat") latitude = NumberIn(attributes[i + 1]);
        if (key == "lon") longitude = NumberIn(attributes[i + 1]);
    }
    if (!latitude || !longitude || !ValidPlace(*latitude, *longitude)) {
        Stop("point " + std::to_string(total_ + 1) + " has no valid lat and lon");
        return;
    }
    point_ = PathPoint{{*latitude, -*longitude}, std::nullopt};
    pointList_ = list;
}

void TrackReader::End(std::string_view name) {
    --depth_;
    if (!failure_.empty()) return;
    if (kml_) {
        if (name == "coordinates" && inCoordinates_) {
            inCoordinates_ = false;
            ReadCoordinates();
        }
        if (name == "LineString") inLineString_ = false;
        return;
    }
    if (inElevation_ && name == "ele") {
        inElevation_ = false;
        point_.elevationMetres = text_.size() > MaxNumberText ? std::nullopt : NumberIn(text_);
        return;
    }
    if (pointList_ && (name == "trkpt" || name == "rtept" || name == "wpt")) {
        Add(*pointList_, point_);
        pointList_ = nullptr;
    }
}

void TrackReader::Collect(std::string_view text) {
    if (!failure_.empty()) return;
    if (inCoordinates_) {
        text_.append(text);
    } else if (inElevation_ && text_.size() <= MaxNumberText) {
        text_.append(text.substr(0, MaxNumberText + 1 - text_.size()));
    }
}

// "lon,lat[,alt]" tuples apart by white space, longitudes east.
void TrackReader::ReadCoordinates() {
    std::string_view rest = text_;
    while (failure_.empty()) {
        const auto start = rest.find_first_not_of(" \t\r\n");
        if (start == std::string_view::npos) break;
        rest.remove_prefix(start);
        const auto end = std::min(rest.find_first_of(" \t\r\n"), rest.size());
        const std::string_view tuple = rest.substr(0, end);
        rest.remove_prefix(end);
        const auto comma = tuple.find(',');
        const auto second = tuple.find(',', comma == std::string_view::npos ? comma : comma + 1);
        const auto longitude =
            comma == std::string_view::npos ? std::nullopt : NumberIn(tuple.substr(0, comma));
        const auto latitude = comma == std::string_view::npos
                                  ? std::nullopt
                                  : NumberIn(tuple.substr(comma + 1, second - comma - 1));
        if (!latitude || !longitude || !ValidPlace(*latitude, *longitude)) {
            Stop("point " + std::to_string(total_ + 1) + " has no valid longitude and latitude");
            return;
        }
        std::optional<double> altitude;
        if (second != std::string_view::npos) altitude = NumberIn(tuple.substr(second + 1));
        if (!Add(line_, PathPoint{{*latitude, -*longitude}, altitude})) return;
    }
    text_.clear();
}

fileio::Result<Track> TrackReader::Read(std::string_view text) {
    if (text.size() > limits_.bytes)
        return Failure{"it is larger than " + std::to_string(limits_.bytes >> 20) + " MB"};
    parser_ = XML_ParserCreateNS(nullptr, NamespaceSeparator);
    if (!parser_) return Failure{"there is not memory enough to read it"};
    XML_SetUserData(parser_, this);
    XML_SetElementHandler(parser_, &Started, &Ended);
    XML_SetCharacterDataHandler(parser_, &Text);
    XML_SetStartDoctypeDeclHandler(parser_, &DoctypeStarted);
    const XML_Status status =
        XML_Parse(parser_, text.data(), static_cast<int>(text.size()), XML_TRUE);
    std::string error;
    if (status == XML_STATUS_ERROR && failure_.empty())
        error = "it is not well-formed XML (" +
                std::string(XML_ErrorString(XML_GetErrorCode(parser_))) + " at line " +
                std::to_string(XML_GetCurrentLineNumber(parser_)) + ")";
    XML_ParserFree(parser_);
    parser_ = nullptr;
    if (!failure_.empty()) return Failure{failure_};
    if (!error.empty()) return Failure{error};
    if (kml_) {
        if (line_.empty()) return Failure{"it holds no LineString with coordinates"};
        return Track{std::move(line_), "line"};
    }
    if (!track_.empty()) return Track{std::move(track_), "track"};
    if (!route_.empty()) return Track{std::move(route_), "route"};
    if (!waypoints_.empty()) return Track{std::move(waypoints_), "waypoints"};
    return Failure{"it holds no track, route or waypoints"};
}

}  // namespace

fileio::Result<Track> ParseTrackText(std::string_view text, const TrackLimits& limits) {
    // The parser takes an int count; anything larger is refused by the limit first.
    TrackLimits bounded = limits;
    bounded.bytes = std::min<std::size_t>(bounded.bytes, 1u << 30);
    TrackReader reader(bounded);
    return reader.Read(text);
}

fileio::Result<Track> ReadTrackFile(const std::string& path, const TrackLimits& limits) {
    auto bytes = fileio::ReadWholeFile(path, limits.bytes);
    if (!bytes.Ok()) return Failure{bytes.Error()};
    auto track = ParseTrackText(bytes.Value(), limits);
    if (!track.Ok()) return Failure{"Cannot read the track " + path + ": " + track.Error() + "."};
    return track;
}

fileio::Result<std::vector<PathPoint>> PathPoints(const std::vector<GeoPoint>& places,
                                                  const std::string& trackFile) {
    if (trackFile.empty()) {
        std::vector<PathPoint> points;
        for (const GeoPoint& place : places)
            points.push_back({place, std::nullopt});
        return points;
    }
    auto track = ReadTrackFile(trackFile);
    if (!track.Ok()) return Failure{track.Error()};
    return std::move(track.Value().points);
}
