#pragma once
// The help document: the Help menu opens it, and Exit closes its viewer when it was opened.

inline constexpr const char* HelpFileName = "zelk.hlp";
