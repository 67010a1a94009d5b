/*
 * Runs the program on the standard locations, then exits with 0.
 */
#include <windows.h>

#include "app/program.h"

int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, PWSTR /*commandLine*/,
                    int /*show*/) {
  RunProgram(library::StandardLocations());
  return 0;
}
