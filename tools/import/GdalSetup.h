#pragma once
// GDAL start-up shared by the importer's readers.

#include <string>

namespace orovia::import {

// Registers GDAL's drivers once and keeps its messages off the terminal: the importer reports
// failures itself, with the last message GDAL gave (see LastGdalMessage).
void EnsureGdalReady();

// GDAL's last error message, or `fallback` when it gave none.
std::string LastGdalMessage(const std::string& fallback);

}  // namespace orovia::import
