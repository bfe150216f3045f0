#pragma once
// Where a tool finds the map files the viewer uses when no --data names them.

#include <optional>
#include <string>

namespace orovia::tools {

// The usage error of a tool that needs map files, none were named and none were found.
extern const char* const NoDataDirectory;

// Whether `directory` holds at least one of the eight map files.
bool HoldsMapFiles(const std::string& directory);

// The per-user working directory when it holds map files, else the installed data
// (share/orovia/data beside the installed program), else nothing.
std::optional<std::string> DefaultDataDirectory();

struct Tool;

// A `directory` named on the command line stays; an empty one becomes DefaultDataDirectory().
// When there is none, says so as `tool`'s usage error and gives its exit status.
std::optional<int> ChooseDataDirectory(const Tool& tool, std::string& directory);

}  // namespace orovia::tools
