// The Windows API and the conversions at its border. For the toolkit's own sources only.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "app/toolkit/style.h"
#include "app/toolkit/widget.h"

namespace ui {

int Dpi();
int ToPixels(int twips);
RECT ToPixels(const Rect& place);

inline COLORREF ToNative(Color color) { return RGB(color.red, color.green, color.blue); }

void Fill(HDC dc, const RECT& area, COLORREF color);

// An off-screen device context with a bitmap or a font, which must outlive it.
class Canvas {
 public:
  Canvas() = default;
  explicit Canvas(const GdiObject& object) { SelectObject(dc_, object.get()); }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  ~Canvas() { DeleteDC(dc_); }

  HDC dc() const { return dc_; }

 private:
  HDC dc_ = CreateCompatibleDC(nullptr);
};

// A NUL would end the text for Windows, so it is shown as a blank.
std::wstring WithoutNuls(std::wstring_view text);

// The same for a caption or a list item, less what could never fit on a screen: Windows would
// measure all of it at every repaint.
std::wstring VisiblePart(std::wstring_view text);

// Buttons and menus take a single "&" for the mark of an access key.
std::wstring WithLiteralAmpersands(std::wstring_view text);

inline bool IsKeyDown(int key) { return GetKeyState(key) < 0; }

}  // namespace ui
