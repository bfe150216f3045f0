#pragma once
// How a colour is lit by the ground's shade (terrain/Hillshade.h, 1 dark .. 181 level .. 255
// bright).

#include <cstdint>

enum class ReliefBlend : std::int16_t {
    // Shadows only, as MapLibre's "igor" hillshade draws them: level ground and slopes facing
    // the light keep the palette's colour exactly, slopes facing away darken with their shade,
    // down to a quarter of the colour.
    Igor,
    // The colour multiplied by a softened shade: level ground a little darker than the
    // palette's colour, the brightest slopes at it, the darkest at half of it.
    SoftMultiply,
};
