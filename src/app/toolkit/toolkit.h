// All that a window needs to lay itself out.
#pragma once

#include "app/toolkit/button.h"
#include "app/toolkit/drawing.h"
#include "app/toolkit/frame.h"
#include "app/toolkit/label.h"
#include "app/toolkit/list_box.h"
#include "app/toolkit/progress_bar.h"
#include "app/toolkit/text_box.h"
#include "app/toolkit/timer.h"
#include "app/toolkit/window.h"
