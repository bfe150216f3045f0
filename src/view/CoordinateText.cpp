#include "view/CoordinateText.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "view/GoToLocation.h"

namespace {

constexpr int NoMark = -1;
constexpr int DegreeMark = 0;
constexpr int MinuteMark = 1;
constexpr int SecondMark = 2;

// One number of a coordinate: degrees, minutes or seconds.
struct Part {
    double value = 0.0;
    char sign = 0;  // '+', '-' or none
    int mark = NoMark;
};

// One coordinate as written: up to three numbers and the letter before or after them.
struct Coordinate {
    std::vector<Part> parts;
    char letter = 0;  // 'N', 'S', 'E', 'W' or none
};

// The marks written after a number, as UTF-8 spellings and the plain characters people type.
struct MarkSpelling {
    std::string_view text;
    int mark;
};
constexpr MarkSpelling MarkSpellings[] = {
    {"\xC2\xB0", DegreeMark}, {"\xC2\xBA", DegreeMark},     {"\xCB\x9A", DegreeMark},
    {"''", SecondMark},       {"\xE2\x80\xB3", SecondMark}, {"\xE2\x80\x9D", SecondMark},
    {"\"", SecondMark},       {"\xE2\x80\xB2", MinuteMark}, {"\xE2\x80\x99", MinuteMark},
    {"'", MinuteMark},
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char Hemisphere(char c) {
    switch (c) {
        case 'n':
        case 'N':
            return 'N';
        case 's':
        case 'S':
            return 'S';
        case 'e':
        case 'E':
            return 'E';
        case 'w':
        case 'W':
            return 'W';
        default:
            return 0;
    }
}

// Reads the text into coordinates as written, before they are told apart. Nothing when a
// character belongs to no form.
class CoordinateScanner {
public:
    explicit CoordinateScanner(std::string_view text) : text_(text) {}

    std::optional<std::vector<Coordinate>> Scan() {
        while (at_ < text_.size()) {
            if (!Step()) return std::nullopt;
        }
        if (!current_.parts.empty()) Close();
        if (current_.letter != 0) return std::nullopt;  // a letter with no number after it
        return written_;
    }

private:
    bool Step() {
        const char c = text_[at_];
        if (c == ' ' || c == '\t') return ++at_, true;
        if (c == ',' || c == ';') return ++at_, Separate();
        if (IsDigit(c) || c == '.') return Number(0);
        if ((c == '+' || c == '-') && at_ + 1 < text_.size() &&
            (IsDigit(text_[at_ + 1]) || text_[at_ + 1] == '.')) {
            ++at_;
            return Number(c);
        }
        if (const char letter = Hemisphere(c);
            letter != 0 && (at_ + 1 == text_.size() || !IsLetter(text_[at_ + 1]))) {
            ++at_;
            return Letter(letter);
        }
        for (const MarkSpelling& spelling : MarkSpellings) {
            if (text_.substr(at_).starts_with(spelling.text)) {
                at_ += spelling.text.size();
                return Mark(spelling.mark);
            }
        }
        return false;
    }

    bool Number(char sign) {
        const std::size_t start = at_;
        while (at_ < text_.size() && (IsDigit(text_[at_]) || text_[at_] == '.'))
            ++at_;
        Part part;
        part.sign = sign;
        const char* first = text_.data() + start;
        const char* last = text_.data() + at_;
        const auto [end, error] =
            std::from_chars(first, last, part.value, std::chars_format::fixed);
        if (error != std::errc() || end != last || !std::isfinite(part.value)) return false;
        current_.parts.push_back(part);
        return true;
    }

    bool Mark(int mark) {
        if (current_.parts.empty() || current_.parts.back().mark != NoMark) return false;
        current_.parts.back().mark = mark;
        return true;
    }

    bool Letter(char letter) {
        if (current_.parts.empty()) {
            if (current_.letter != 0) return false;
            current_.letter = letter;  // written before its numbers
            return true;
        }
        const bool before = current_.letter != 0;
        if (!before) current_.letter = letter;
        Close();
        if (before) current_.letter = letter;  // the next coordinate's, written before it
        return true;
    }

    bool Separate() {
        if (current_.parts.empty()) return current_.letter == 0 && !written_.empty();
        Close();
        return true;
    }

    void Close() {
        written_.push_back(current_);
        current_ = Coordinate{};
    }

    std::string_view text_;
    std::size_t at_ = 0;
    Coordinate current_;
    std::vector<Coordinate> written_;
};

// Where the second coordinate of numbers written with nothing between them begins: at a sign or
// a degree mark after the first number, else halfway when the count says how they pair. Zero
// when it cannot be told.
std::size_t SecondStart(const std::vector<Part>& parts) {
    for (std::size_t i = 1; i < parts.size(); ++i) {
        if (parts[i].sign != 0 || parts[i].mark == DegreeMark) return i;
    }
    const std::size_t count = parts.size();
    return count == 2 || count == 4 || count == 6 ? count / 2 : 0;
}

// Two coordinates, when the text holds two.
std::optional<std::vector<Coordinate>> TwoCoordinates(std::vector<Coordinate> written) {
    if (written.size() == 1 && written[0].letter == 0) {
        const std::vector<Part> parts = written[0].parts;
        const std::size_t split = SecondStart(parts);
        if (split == 0) return std::nullopt;
        written.assign(2, Coordinate{});
        written[0].parts.assign(parts.begin(), parts.begin() + static_cast<long>(split));
        written[1].parts.assign(parts.begin() + static_cast<long>(split), parts.end());
    }
    if (written.size() != 2) return std::nullopt;
    return written;
}

// The coordinate's size in degrees: degrees, minutes below 60 and seconds below 60, each in its
// place (a mark, when written, must be the place's), all but the last a whole number.
std::optional<double> Degrees(const Coordinate& coordinate) {
    const std::vector<Part>& parts = coordinate.parts;
    if (parts.empty() || parts.size() > 3) return std::nullopt;
    double degrees = 0.0;
    double unit = 1.0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Part& part = parts[i];
        if (part.mark != NoMark && part.mark != static_cast<int>(i)) return std::nullopt;
        if (i > 0 && (part.sign != 0 || part.value >= 60.0)) return std::nullopt;
        if (i + 1 < parts.size() && part.value != std::floor(part.value)) return std::nullopt;
        degrees += part.value / unit;
        unit *= 60.0;
    }
    return degrees;
}

bool IsLatitudeLetter(char letter) {
    return letter == 'N' || letter == 'S';
}

}  // namespace

TypedCoordinates ReadCoordinates(std::string_view text) {
    TypedCoordinates result;
    auto scanned = CoordinateScanner(text).Scan();
    if (!scanned) return result;
    const auto written = TwoCoordinates(std::move(*scanned));
    if (!written) return result;
    const Coordinate* first = &(*written)[0];
    const Coordinate* second = &(*written)[1];
    for (const Coordinate* c : {first, second}) {
        if (c->letter != 0 && c->parts.front().sign != 0) return result;
    }
    const bool firstIsLongitude = first->letter != 0 && !IsLatitudeLetter(first->letter);
    const bool secondIsLatitude = second->letter != 0 && IsLatitudeLetter(second->letter);
    if (firstIsLongitude || secondIsLatitude) std::swap(first, second);
    if (first->letter != 0 && !IsLatitudeLetter(first->letter)) return result;
    if (second->letter != 0 && IsLatitudeLetter(second->letter)) return result;
    const auto north = Degrees(*first);
    const auto west = Degrees(*second);
    if (!north || !west || *north > 90.0 || *west > 180.0) return result;
    const bool south = first->letter == 'S' || first->parts.front().sign == '-';
    const bool east = second->letter == 'E' || second->parts.front().sign == '+';
    result.latitude = south ? -*north : *north;
    result.longitude = east ? -*west : *west;
    result.reading =
        InMapRange(static_cast<float>(result.latitude), static_cast<float>(result.longitude))
            ? CoordinateReading::OnTheMap
            : CoordinateReading::OffTheMap;
    return result;
}
