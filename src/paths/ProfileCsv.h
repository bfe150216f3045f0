#pragma once
// The profile as CSV for GIS tools: a header line, then one row per point read, with the distance
// from the start, the position in signed decimal degrees (west negative) and the map's ground in
// metres and feet; a profile of a track with its own elevations adds them in a last column.
// Numbers are written the same in every locale.

#include <string>

#include "PathProfile.h"

std::string ProfileCsv(const Profile& profile);
