/*
 * Gathers the modules' separate reset routines behind one call, running them one after another.
 */
#include "ProgramReset.h"

#include "closeup/CloseUpWindow.h"
#include "palette/Palettes.h"
#include "render/ElevationColors.h"
#include "terrain/CityTable.h"
#include "terrain/ElevationGrid.h"

void ResetProgram() {
    ResetElevationGrid();
    ResetCityTable();
    ResetPalettes();
    ResetShadingPrevious();
    ResetCloseUpCascade();
}
