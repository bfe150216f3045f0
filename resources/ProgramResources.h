#pragma once
// Every resource of the program, as the window stand-in looks them up.

#include "win/messaging/Resources.h"

const win::ResourceSet& ProgramResources();
