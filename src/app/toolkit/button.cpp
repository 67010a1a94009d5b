/*
 * Wraps the native push button and check box. Keys pass from the derived class down: Button takes
 * Enter, ButtonBase the arrow keys, and Control gets the rest. Native clicks arrive as BN_CLICKED
 * and leave as onClick through Raise.
 */
#include "app/toolkit/button.h"

#include "app/toolkit/native.h"

namespace ui {

ButtonBase::ButtonBase(Parent parent, const Rect& place, const std::wstring& caption, DWORD style)
    : Control(parent, place, {L"Button", style | WS_TABSTOP}) {
  SetCaption(caption);
}

void ButtonBase::SetCaption(const std::wstring& caption) {
  SetWindowTextW(hWnd(), WithLiteralAmpersands(caption).c_str());
}

LRESULT ButtonBase::Handle(const Message& message) {
  // The four arrow codes are consecutive, in the order left, up, right, down.
  const bool isArrow = message.wParam >= VK_LEFT && message.wParam <= VK_DOWN;
  if (message.id == WM_KEYDOWN && isArrow) {
    MoveFocusOn(message.wParam == VK_LEFT || message.wParam == VK_UP);
    return 0;
  }
  return Control::Handle(message);
}

void ButtonBase::HandleNotification(unsigned code) {
  if (code == BN_CLICKED && Enabled()) Raise(onClick);
}

Button::Button(Parent parent, const Rect& place, const std::wstring& caption)
    : ButtonBase(parent, place, caption, BS_PUSHBUTTON) {}

// Outside a dialog, a native button answers only to the space bar.
LRESULT Button::Handle(const Message& message) {
  if (message.id == WM_KEYDOWN && message.wParam == VK_RETURN) {
    // While Enter is held, Windows repeats the key message. The repeats are swallowed, so one
    // press raises onClick once.
    const bool isHeldDown = (HIWORD(message.lParam) & KF_REPEAT) != 0;
    if (!isHeldDown) Raise(onClick);
    return 0;
  }
  return ButtonBase::Handle(message);
}

CheckBox::CheckBox(Parent parent, const Rect& place, const std::wstring& caption)
    : ButtonBase(parent, place, caption, BS_AUTOCHECKBOX) {}

int CheckBox::Value() const { return Send(BM_GETCHECK) == BST_CHECKED ? 1 : 0; }

}  // namespace ui
