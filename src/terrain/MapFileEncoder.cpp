#include "terrain/MapFileEncoder.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <limits>

#include "terrain/ElevationCode.h"
#include "terrain/MapCodes.h"

// The encoder finds the shortest code sequence with a shortest-path search over (sample
// position, nibble mode) states. Every code ends on a known last sample, so the carry value at
// position p is always sample p - 1 (modulo 256, which is all a stored code keeps), except at
// position 0, where it is whatever the reader held before the file: nothing there may lean on it.

namespace {

using mapcodes::CodeFamily;

enum Mode : std::uint8_t { Off = 0, On = 1 };

constexpr std::int32_t Unreached = std::numeric_limits<std::int32_t>::max();
constexpr int MaxRunCount = 255;

struct Code {
    std::array<std::uint8_t, mapcodes::MaxCodeBytes> bytes{};
    std::uint8_t size = 0;
};

// The cheapest way found to reach one state, and the code that got there.
struct Choice {
    std::int32_t cost = Unreached;
    std::uint8_t samples = 0;  // samples the code covers; 0 for a mode switch
    Mode fromMode = Off;
    Code code;
};

bool IsLiteral(std::uint8_t value) {
    return mapcodes::FamilyOf(value, false) == CodeFamily::Literal;
}

int FixedRunIndex(std::uint8_t value) {
    const auto& table = mapcodes::FixedRunTable;
    const auto* found = std::find(table.begin(), table.end(), value);
    return found == table.end() ? -1 : static_cast<int>(found - table.begin());
}

// The step from one stored code to the next as a nibble (0..15), or -1 when out of reach.
int NibbleFor(std::uint8_t from, std::uint8_t to) {
    const int nibble = (to - from + mapcodes::NibbleStepBias) & 0xFF;
    return nibble <= 15 ? nibble : -1;
}

class Planner {
public:
    explicit Planner(std::span<const std::uint8_t> samples);
    std::vector<std::uint8_t> Encode();

private:
    void RelaxModeSwitches(std::size_t p);
    void OfferLiteral(std::size_t p);
    void OfferRuns(std::size_t p);
    void OfferDeltaTriple(std::size_t p);
    void OfferNibblePair(std::size_t p);
    void Offer(std::size_t p, Mode from, Mode to, int samples, Code code);
    std::vector<std::uint8_t> Trace() const;

    // Samples left in the row of position p, p included.
    int RoomInRow(std::size_t p) const { return GridColumns - static_cast<int>(p % GridColumns); }

    std::span<const std::uint8_t> samples_;
    std::vector<std::array<Choice, 2>> states_;  // by position 0..GridSamples, then mode
    std::vector<std::uint8_t> runLength_;        // equal samples from p on in its row, capped
};

Planner::Planner(std::span<const std::uint8_t> samples)
    : samples_(samples), states_(samples.size() + 1), runLength_(samples.size()) {
    for (std::size_t p = samples.size(); p-- > 0;) {
        const bool continues = RoomInRow(p) > 1 && samples[p + 1] == samples[p];
        runLength_[p] =
            static_cast<std::uint8_t>(continues ? std::min(runLength_[p + 1] + 1, MaxRunCount) : 1);
    }
}

std::vector<std::uint8_t> Planner::Encode() {
    states_[0][Off].cost = 0;
    for (std::size_t p = 0; p < samples_.size(); ++p) {
        RelaxModeSwitches(p);
        OfferLiteral(p);
        OfferRuns(p);
        OfferDeltaTriple(p);
        OfferNibblePair(p);
    }
    return Trace();
}

void Planner::RelaxModeSwitches(std::size_t p) {
    // At position 0 the carry is unknown, so nibble mode would have nothing to step from.
    if (p == 0) return;
    auto& here = states_[p];
    if (here[Off].cost != Unreached && here[Off].cost + 1 < here[On].cost)
        here[On] = {here[Off].cost + 1, 0, Off, {{mapcodes::NibbleModeOn}, 1}};
    if (here[On].cost != Unreached && here[On].cost + 1 < here[Off].cost)
        here[Off] = {here[On].cost + 1, 0, On, {{mapcodes::NibbleModeOff}, 1}};
}

void Planner::Offer(std::size_t p, Mode from, Mode to, int samples, Code code) {
    const std::int32_t cost = states_[p][from].cost + code.size;
    Choice& target = states_[p + static_cast<std::size_t>(samples)][to];
    if (cost < target.cost) target = {cost, static_cast<std::uint8_t>(samples), from, code};
}

void Planner::OfferLiteral(std::size_t p) {
    if (states_[p][Off].cost == Unreached || !IsLiteral(samples_[p])) return;
    Offer(p, Off, Off, 1, {{samples_[p]}, 1});
}

void Planner::OfferRuns(std::size_t p) {
    if (states_[p][Off].cost == Unreached) return;
    const std::uint8_t value = samples_[p];
    const int longest = runLength_[p];
    const int fixed = FixedRunIndex(value);
    // Shorter runs than the longest matter only to let the codes after them line up.
    const int counts[] = {1, 2, 3, longest - 2, longest - 1, longest};
    for (int count : counts) {
        if (count < 1 || count > longest) continue;
        const auto n = static_cast<std::uint8_t>(count);
        if (fixed >= 0) {
            const auto lead = static_cast<std::uint8_t>(mapcodes::FirstFixedRun + fixed);
            Offer(p, Off, Off, count, {{lead, n}, 2});
        } else {
            Offer(p, Off, Off, count, {{mapcodes::ValueRunCode, value, n}, 3});
        }
    }
}

void Planner::OfferDeltaTriple(std::size_t p) {
    if (states_[p][Off].cost == Unreached || RoomInRow(p) < 3) return;
    const std::uint8_t first = samples_[p];
    for (int k = 0; k < mapcodes::DeltaTripleCodes; ++k) {
        const mapcodes::DeltaSteps steps = mapcodes::DeltaTable[k];
        if (samples_[p + 1] != static_cast<std::uint8_t>(first + steps.second) ||
            samples_[p + 2] != static_cast<std::uint8_t>(first + steps.third))
            continue;
        const auto lead = static_cast<std::uint8_t>(mapcodes::FirstDeltaTriple + k);
        Offer(p, Off, Off, 3, {{lead, first}, 2});
        return;
    }
}

void Planner::OfferNibblePair(std::size_t p) {
    if (p == 0 || states_[p][On].cost == Unreached || RoomInRow(p) < 2) return;
    const int high = NibbleFor(samples_[p - 1], samples_[p]);
    const int low = NibbleFor(samples_[p], samples_[p + 1]);
    if (high < 0 || low < 0) return;
    const auto pair = static_cast<std::uint8_t>(high << 4 | low);
    // Two step combinations spell the mode switches and cannot be pairs.
    if (mapcodes::FamilyOf(pair, true) != CodeFamily::NibblePair) return;
    Offer(p, On, On, 2, {{pair}, 1});
}

std::vector<std::uint8_t> Planner::Trace() const {
    const std::size_t end = samples_.size();
    Mode mode = states_[end][Off].cost <= states_[end][On].cost ? Off : On;
    const auto total = static_cast<std::size_t>(states_[end][mode].cost);
    std::vector<Code> codes;
    for (std::size_t p = end; p > 0 || mode != Off;) {
        const Choice& choice = states_[p][mode];
        assert(choice.cost != Unreached);
        codes.push_back(choice.code);
        p -= choice.samples;
        mode = choice.fromMode;
    }
    std::vector<std::uint8_t> bytes;
    bytes.reserve(total);
    for (auto code = codes.rbegin(); code != codes.rend(); ++code)
        bytes.insert(bytes.end(), code->bytes.begin(), code->bytes.begin() + code->size);
    return bytes;
}

}  // namespace

std::vector<std::uint8_t> EncodeMapFile(std::span<const std::uint8_t> samples) {
    assert(samples.size() == static_cast<std::size_t>(GridSamples));
    std::vector<std::uint8_t> sheet(GridSamples, 0);
    std::copy_n(samples.begin(), std::min(samples.size(), sheet.size()), sheet.begin());
    return Planner(sheet).Encode();
}
