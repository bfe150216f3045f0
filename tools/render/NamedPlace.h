#pragma once
// The position `--place NAME` asks for, found as Find Place finds it: a latitude and longitude
// in any form the viewer takes, else the best match among the places of the current directory's
// city table and gazetteer.

#include <string>

#include "fileio/Result.h"

struct NamedPlace {
    std::string found;       // what was found, to tell the user
    double latitude = 0.0;   // degrees N
    double longitude = 0.0;  // degrees W
};

fileio::Result<NamedPlace> FindNamedPlace(const std::string& name);
