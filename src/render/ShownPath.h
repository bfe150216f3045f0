#pragma once
// The path the viewer shows on its maps: the points clicked so far while it is being drawn, then
// the profile read along it; and the point of the profile the pointer marks in the profile window.

#include <cstddef>
#include <optional>
#include <vector>

#include "paths/PathProfile.h"

struct ShownPath {
    std::vector<PathPoint> vertices;  // as clicked or as the track file gives them
    Profile profile;                  // once the path is finished
    bool drawing = false;             // points are still being clicked
    std::optional<std::size_t> marked;

    bool IsEmpty() const { return vertices.empty() && profile.IsEmpty(); }
};
