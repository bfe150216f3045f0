#pragma once

namespace gdi {

// For a program without a screen, which draws only with the faces MapFont chooses: the toolkit's
// font database starts from the files registered for those faces alone, instead of reading the
// system's font configuration and every font directory's cache. Glyphs are the same, as each face
// is loaded from its own file with the hinting and rasteriser chosen at loading. Call it before
// the application object exists; false if the empty configuration could not be installed (the
// system's is then read as before).
bool UseRegisteredFontsOnly();

}  // namespace gdi
