#pragma once

#include "library/paths.h"

// Runs the program from its loading window to its end.
void RunProgram(library::Locations locations);
