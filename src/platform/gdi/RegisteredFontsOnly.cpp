#include <fontconfig/fontconfig.h>

#include "gdi/internal/RegisteredFontsOnly.h"

namespace gdi {

bool UseRegisteredFontsOnly() {
    // A configuration with no directories and no rules: the toolkit's own initialisation then
    // finds one in place and reads nothing, and each face registered later is added to it.
    FcConfig* config = FcConfigCreate();
    if (config == nullptr) return false;
    const bool installed = FcConfigSetCurrent(config) == FcTrue;
    FcConfigDestroy(config);  // the current configuration keeps its own reference
    return installed;
}

}  // namespace gdi
