#include "app/toolkit/regional.h"

#include <array>

#include "app/toolkit/native.h"

namespace ui {

std::wstring TimeOfDay() {
  std::array<wchar_t, 128> text{};
  GetTimeFormatW(LOCALE_USER_DEFAULT, 0, nullptr, nullptr, text.data(), text.size());
  return text.data();
}

wchar_t DecimalSeparator() {
  std::array<wchar_t, 8> text{L'.'};
  GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, text.data(), text.size());
  return text.front();
}

}  // namespace ui
