/*
 * Creates the native child window behind each control and handles what controls share: focus, tab
 * key, look and colours. The constructor adds the control to its window's tab order and the
 * destructor takes it out, so the window must outlive its controls. The window also remembers one
 * control as its focus, set by Focus or by WM_SETFOCUS, so that the focus can be restored later.
 */
#include "app/toolkit/control.h"

#include "app/toolkit/font.h"
#include "app/toolkit/frame.h"
#include "app/toolkit/native.h"
#include "app/toolkit/window.h"

namespace ui {
namespace {

// A new child goes behind its siblings, and WS_CLIPSIBLINGS keeps it from painting over them.
HWND CreateChild(HWND parent, const Rect& place, const wchar_t* nativeClass, DWORD style,
                 bool sunken) {
  const RECT at = ToPixels(place);
  return CreateWindowExW(sunken ? WS_EX_CLIENTEDGE : 0, nativeClass, L"",
                         style | WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, at.left, at.top,
                         at.right - at.left, at.bottom - at.top, parent, nullptr,
                         GetModuleHandleW(nullptr), nullptr);
}

}  // namespace

Parent::Parent(Window& on) : window(on), handle(on.hWnd()) {}

Parent::Parent(Frame& in) : window(in.window_), handle(in.hWnd()) {}

Control::Control(Parent parent, const Rect& place, const Kind& kind, const Look& look)
    : Widget(CreateChild(parent.handle, place, kind.nativeClass, kind.style, kind.sunken)),
      window_(parent.window),
      isBox_(kind.isBox) {
  SetLook(look);
  window_.tabOrder_.push_back(this);
  // Boxes go in front of the other siblings but keep their own order. With a label A, then boxes B
  // and C, B moves to the top and C goes behind B, which gives B, C, A from front to back.
  if (isBox_) {
    HWND behind = HWND_TOP;
    for (const Control* other : window_.tabOrder_) {
      const bool isSibling = other != this && GetParent(other->hWnd()) == parent.handle;
      if (isSibling && other->isBox_) behind = other->hWnd();
    }
    SetWindowPos(hWnd(), behind, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
}

Control::~Control() {
  std::erase(window_.tabOrder_, this);
  // The window's pointer must not outlive the control it points to.
  if (window_.focus_ == this) window_.focus_ = nullptr;
}

bool Control::HasStyle(DWORD style) const {
  return (GetWindowLongPtrW(hWnd(), GWL_STYLE) & style) != 0;
}

// Reads the control's own style bit, so a visible control on a hidden window still counts as
// visible.
bool Control::Visible() const { return HasStyle(WS_VISIBLE); }

void Control::SetVisible(bool visible) {
  ShowWindow(hWnd(), visible ? SW_SHOWNA : SW_HIDE);  // a hidden control's focus goes to the window
}

bool Control::Enabled() const { return !HasStyle(WS_DISABLED); }

void Control::SetEnabled(bool enabled) {
  // Asked before EnableWindow, since disabling the control can already take the focus away.
  const bool hadFocus = GetFocus() == hWnd();
  EnableWindow(hWnd(), enabled);
  if (hadFocus) window_.RestoreFocus();  // a disabled control's focus would go nowhere
}

bool Control::CanTakeFocus() const { return HasStyle(WS_TABSTOP) && Visible() && Enabled(); }

void Control::Focus() {
  window_.focus_ = this;
  // In an inactive window the choice is just remembered; taking the real focus now would pull it
  // from the active window.
  if (GetActiveWindow() == window_.hWnd()) window_.RestoreFocus();
}

void Control::MoveFocusOn(bool backwards) {
  // Windows hides the focus rectangle until it is told that the keyboard is in use.
  SendMessageW(window_.hWnd(), WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
  window_.MoveFocus(backwards);
}

void Control::SetLook(const Look& look) {
  look_ = look;
  brush_.reset(look.backColor ? CreateSolidBrush(ToNative(*look.backColor)) : nullptr);
  GdiObject font = MakeFont(look.font);
  // The control gets the new font while font_ still holds the old one, so it never uses a font
  // that has been deleted.
  Send(WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), TRUE);
  font_ = std::move(font);
}

void* Control::ApplyColors(HDC dc) {
  const int systemBack = isBox_ ? COLOR_WINDOW : COLOR_BTNFACE;
  const int systemFore = isBox_ ? COLOR_WINDOWTEXT : COLOR_BTNTEXT;
  // The system's text colour may be light, and suits only the system's background.
  const bool ownColors = look_.foreColor || look_.backColor;
  SetTextColor(dc,
               ownColors ? ToNative(look_.foreColor.value_or(kBlack)) : GetSysColor(systemFore));
  SetBkColor(dc, look_.backColor ? ToNative(*look_.backColor) : GetSysColor(systemBack));
  // Without a back colour, brush_ is null and the system's brush stands in. Either way the caller
  // must not delete the result.
  return brush_ ? brush_.get() : GetSysColorBrush(systemBack);
}

void Control::Raise(const Event& event) const { window_.Raise(event); }

LRESULT Control::Handle(const Message& message) {
  if (message.id == WM_SETFOCUS) window_.focus_ = this;
  if (message.id == WM_KEYDOWN && message.wParam == VK_TAB) {
    MoveFocusOn(IsKeyDown(VK_SHIFT));
    return 0;
  }
  // TranslateMessage has already posted this character for the Tab key handled above, and the
  // native control would still act on it.
  if (message.id == WM_CHAR && message.wParam == L'\t') return 0;
  return Widget::Handle(message);
}

}  // namespace ui
