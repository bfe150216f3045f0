#pragma once
// Which way the 3D view looks: north (from the south, the view a run starts with), east, south
// or west. Quarter turns go round in that order.

#include <cstdint>
#include <optional>
#include <string_view>

enum class ViewDirection : std::int16_t { North = 0, East = 1, South = 2, West = 3 };

// A quarter turn to the right (north to east) or to the left (north to west).
ViewDirection TurnedRight(ViewDirection direction);
ViewDirection TurnedLeft(ViewDirection direction);

// "north", "east", "south", "west".
std::string_view DirectionName(ViewDirection direction);
// The direction of one of those names; none for any other text.
std::optional<ViewDirection> DirectionNamed(std::string_view name);
