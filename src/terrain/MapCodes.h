#pragma once
// The byte codes of a map file, shared by the decoder and the encoder.

#include <array>
#include <cstdint>

namespace mapcodes {

constexpr std::uint8_t NibbleModeOff = 224;
constexpr std::uint8_t NibbleModeOn = 225;
constexpr std::uint8_t FirstDeltaTriple = 230;  // 230..239, followed by the first value
constexpr std::uint8_t FirstFixedRun = 240;     // 240..249, followed by the count
constexpr std::uint8_t ValueRunCode = 250;      // followed by the value, then the count

constexpr int DeltaTripleCodes = 10;
constexpr int FixedRunCodes = 10;

// Second and third sample of a delta triple, as steps from its first value.
struct DeltaSteps {
    std::int8_t second;
    std::int8_t third;
};
constexpr std::array<DeltaSteps, DeltaTripleCodes> DeltaTable = {{
    {1, 0},
    {1, 1},
    {1, 2},
    {0, -1},
    {0, 0},
    {0, 1},
    {-1, -2},
    {-1, -1},
    {-1, 0},
    {-2, -2},
}};

// The value each fixed-value run repeats.
constexpr std::array<std::uint8_t, FixedRunCodes> FixedRunTable = {8, 7, 6, 5,   4,
                                                                   3, 2, 1, 253, 254};

// A nibble pair steps from the carry value by (high four bits - 7), then by (low four bits - 7).
constexpr int NibbleStepBias = 7;
constexpr int MinNibbleStep = -7;
constexpr int MaxNibbleStep = 8;

enum class CodeFamily { ModeSwitch, DeltaTriple, FixedRun, ValueRun, Literal, NibblePair };

constexpr CodeFamily FamilyOf(std::uint8_t lead, bool nibbleMode) {
    if (lead == NibbleModeOff || lead == NibbleModeOn) return CodeFamily::ModeSwitch;
    if (nibbleMode) return CodeFamily::NibblePair;
    if (lead >= FirstDeltaTriple && lead < FirstDeltaTriple + DeltaTripleCodes)
        return CodeFamily::DeltaTriple;
    if (lead >= FirstFixedRun && lead < FirstFixedRun + FixedRunCodes) return CodeFamily::FixedRun;
    if (lead == ValueRunCode) return CodeFamily::ValueRun;
    return CodeFamily::Literal;
}

// Bytes a code reads after its lead byte.
constexpr int FollowingBytes(CodeFamily family) {
    switch (family) {
        case CodeFamily::DeltaTriple:
        case CodeFamily::FixedRun:
            return 1;
        case CodeFamily::ValueRun:
            return 2;
        default:
            return 0;
    }
}

constexpr int MaxCodeBytes = 3;

}  // namespace mapcodes
