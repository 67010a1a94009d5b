// What depends on the user's regional settings.
#pragma once

#include <string>

namespace ui {

std::wstring TimeOfDay();  // hours, minutes and seconds

wchar_t DecimalSeparator();

}  // namespace ui
