#pragma once
// Draws what the viewer would show for a request: the viewer's own main window is made in memory,
// set to the position, options, palette and display mode asked for, painted whole, and its client
// area (or that of the close-up window it opens) taken as a PNG file. The platform must be running
// (offscreen), and the current directory is where the viewer's files are read from.

#include <cstdint>
#include <string>
#include <vector>

#include "RenderRequest.h"
#include "fileio/Result.h"

struct RenderedPicture {
    std::vector<std::uint8_t> png;  // the picture as a PNG file's bytes
    // What the viewer would have told the user in a message box meanwhile (a missing city file).
    std::vector<std::string> notices;
};

fileio::Result<RenderedPicture> RenderPicture(const RenderRequest& request);
