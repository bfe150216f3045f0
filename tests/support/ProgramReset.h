#pragma once
// Every program-wide state back to how a run starts: the elevation grid with its carry value, the
// city table with its count and selection, the palettes and the shading-only mode, the shading's
// previous value, and where the next close-up window opens. Each part is reset by the routine of
// the module that owns it; fixtures call this before a test, and after one that leaves state
// behind.

void ResetProgram();
