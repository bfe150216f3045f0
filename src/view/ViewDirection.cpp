/*
 * Turns directions by arithmetic on the enumerators' values 0 to 3, which also index the name
 * table, so the table must keep the enum's order.
 */
#include "ViewDirection.h"

#include <array>

namespace {

constexpr std::array<std::string_view, 4> Names{"north", "east", "south", "west"};

ViewDirection Turned(ViewDirection direction, int quarters) {
    return static_cast<ViewDirection>((static_cast<int>(direction) + quarters) % 4);
}

}  // namespace

ViewDirection TurnedRight(ViewDirection direction) {
    return Turned(direction, 1);
}

ViewDirection TurnedLeft(ViewDirection direction) {
    // Three quarters right equal one left without a negative sum: north gives (0 + 3) % 4 = 3,
    // west.
    return Turned(direction, 3);
}

std::string_view DirectionName(ViewDirection direction) {
    return Names[static_cast<std::size_t>(direction) % Names.size()];
}

std::optional<ViewDirection> DirectionNamed(std::string_view name) {
    for (std::size_t i = 0; i < Names.size(); ++i) {
        if (Names[i] == name) return static_cast<ViewDirection>(i);
    }
    return std::nullopt;
}
