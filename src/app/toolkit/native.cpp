#include "app/toolkit/native.h"

#include <algorithm>

namespace ui {

int Dpi() {
  static const int dpi = GetDeviceCaps(Canvas().dc(), LOGPIXELSY);
  return dpi;
}

int ToPixels(int twips) {
  constexpr int kTwipsPerInch = 1440;
  return MulDiv(twips, Dpi(), kTwipsPerInch);
}

// Edges are rounded rather than sizes, so that neighbours touch at every DPI.
RECT ToPixels(const Rect& place) {
  return {ToPixels(place.left), ToPixels(place.top), ToPixels(place.left + place.width),
          ToPixels(place.top + place.height)};
}

void Fill(HDC dc, const RECT& area, COLORREF color) {
  const GdiObject brush(CreateSolidBrush(color));
  FillRect(dc, &area, static_cast<HBRUSH>(brush.get()));
}

std::wstring WithoutNuls(std::wstring_view text) {
  std::wstring shown(text);
  std::ranges::replace(shown, L'\0', L' ');
  return shown;
}

std::wstring VisiblePart(std::wstring_view text) {
  constexpr std::size_t kMostVisible = 2048;
  return WithoutNuls(text.substr(0, kMostVisible));
}

std::wstring WithLiteralAmpersands(std::wstring_view text) {
  std::wstring escaped;
  for (const wchar_t character : text) escaped.append(character == L'&' ? 2 : 1, character);
  return escaped;
}

}  // namespace ui
