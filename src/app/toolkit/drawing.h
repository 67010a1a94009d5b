// Pictures and lines. They are painted on their window's background, behind every control.
#pragma once

#include "app/toolkit/style.h"
#include "app/toolkit/widget.h"

namespace ui {

class Window;

class Drawing {
 public:
  Drawing(const Drawing&) = delete;
  Drawing& operator=(const Drawing&) = delete;
  virtual ~Drawing();

  virtual void Paint(HDC__* dc) const = 0;
  bool Covers(Point pixel) const;

 protected:
  Drawing(Window& window, const Rect& place);

  const Rect& place() const { return place_; }

 private:
  Window& window_;
  Rect place_;
};

// A 32-bit bitmap resource drawn for 96 DPI, repeated as often as it takes to cover its place.
class Picture : public Drawing {
 public:
  Picture(Window& window, const Rect& place, const wchar_t* resource);

  void Paint(HDC__* dc) const override;

 private:
  GdiObject bitmap_;
  Size pixels_{};
};

// A horizontal or a vertical line, rightwards or downwards. Its width is in pixels at 96 DPI.
class Line : public Drawing {
 public:
  Line(Window& window, Point from, Point to, int width, Color color = kBlack);

  void Paint(HDC__* dc) const override;

 private:
  Color color_;
};

}  // namespace ui
