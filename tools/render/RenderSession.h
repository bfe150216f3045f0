#pragma once
// Draws what the viewer would show for a request: the viewer's own main window is made in memory,
// brought to the position, options, palette and display mode asked for by the same operations the
// menus use, painted whole, and its client area taken. The platform must be running (offscreen),
// and the current directory is where the viewer's files are read from.

#include <string>
#include <vector>

#include "RenderRequest.h"
#include "fileio/Result.h"
#include "gdi/Bitmap.h"

struct RenderedPicture {
    gdi::Bitmap picture;
    // What the viewer would have told the user in a message box meanwhile (a missing city file).
    std::vector<std::string> notices;
};

fileio::Result<RenderedPicture> RenderPicture(const RenderRequest& request);
