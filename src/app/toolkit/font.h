#pragma once

#include "app/toolkit/style.h"
#include "app/toolkit/widget.h"

namespace ui {

// MS Sans Serif, or the nearest face at hand, at the screen's DPI.
GdiObject MakeFont(const Font& font);

}  // namespace ui
