/*
 * Sets the locations before the first window loads, runs the event loop to its end, then calls
 * Finish.
 */
#include "app/program.h"

#include "app/forms.h"
#include "info/address_opener.h"
#include "startup/loading_window.h"

void RunProgram(library::Locations locations) {
  library::SetLocations(std::move(locations));
  ui::Run([] { Form7->Show(); });
  WebOpener().Finish();
}
