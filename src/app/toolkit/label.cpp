#include "app/toolkit/label.h"

#include "app/toolkit/font.h"
#include "app/toolkit/native.h"

namespace ui {
namespace {

DWORD StyleOf(const LabelOptions& options) {
  // Without SS_NOTIFY the mouse would fall through to the parent.
  DWORD style = SS_NOPREFIX | SS_NOTIFY;
  if (options.align == Align::kCenter) style |= SS_CENTER;
  if (options.align == Align::kRight) style |= SS_RIGHT;
  if (options.border) style |= WS_BORDER;
  return style;
}

}  // namespace

Label::Label(Parent parent, const Rect& place, const std::wstring& caption,
             const LabelOptions& options)
    : Control(parent, place, {L"Static", StyleOf(options)}, options.look),
      points_(options.look.font.points) {
  SetCaption(caption);
  SetVisible(options.visible);
}

void Label::SetCaption(const std::wstring& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  const std::wstring shown = VisiblePart(caption);
  Look fitted = look();
  fitted.font.points = PointsToFit(shown);
  if (fitted.font.points != look().font.points) SetLook(fitted);
  SetWindowTextW(hWnd(), shown.c_str());
}

double Label::PointsToFit(const std::wstring& text) const {
  constexpr double kStep = 0.75;  // one pixel at 96 DPI
  RECT room{};
  GetClientRect(hWnd(), &room);
  room.right -= ToPixels(60);  // Wine can draw a line a few pixels wider than it measures it
  Font font = look().font;
  for (int steps = 0; steps <= 2; ++steps) {
    font.points = points_ - steps * kStep;
    const GdiObject candidate = MakeFont(font);
    const Canvas canvas(candidate);
    RECT needed = room;
    DrawTextW(canvas.dc(), text.c_str(), -1, &needed, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    if (needed.right <= room.right && needed.bottom <= room.bottom) return font.points;
  }
  return points_;
}

// These two come with every move of the mouse, and a needless repaint would flicker.
void Label::SetForeColor(Color color) {
  if (ForeColor() == color) return;
  Look changed = look();
  changed.foreColor = color;
  SetLook(changed);
}

void Label::SetFontUnderline(bool underline) {
  if (FontUnderline() == underline) return;
  Look changed = look();
  changed.font.underline = underline;
  SetLook(changed);
}

LRESULT Label::Handle(const Message& message) {
  // Windows would copy the caption over whatever the user has in the clipboard.
  return message.id == WM_LBUTTONDBLCLK ? 0 : Control::Handle(message);
}

void Label::HandleNotification(unsigned code) {
  if (code == STN_CLICKED) Raise(onClick);
}

}  // namespace ui
