#include "app/toolkit/widget.h"

#include <unordered_map>

#include "app/toolkit/native.h"

namespace ui {
namespace {

WNDPROC SwapProcedure(HWND handle, WNDPROC procedure) {
  return reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

// Not a window property: under Wine each look at one is a call to another process.
std::unordered_map<HWND, Widget*> owners;

}  // namespace

void GdiDeleter::operator()(void* object) const { DeleteObject(object); }

Widget::Widget(HWND handle) : handle_(handle), nativeProcedure_(SwapProcedure(handle, Dispatch)) {
  owners[handle_] = this;
}

Widget::~Widget() {
  SwapProcedure(handle_, nativeProcedure_);
  owners.erase(handle_);
  DestroyWindow(handle_);
}

Widget* Widget::From(HWND handle) {
  const auto owner = owners.find(handle);
  return owner == owners.end() ? nullptr : owner->second;
}

LRESULT Widget::Dispatch(HWND handle, UINT id, WPARAM wParam, LPARAM lParam) {
  return From(handle)->Handle({id, wParam, lParam});
}

LRESULT Widget::Handle(const Message& message) {
  const auto sender = [&] { return From(reinterpret_cast<HWND>(message.lParam)); };
  switch (message.id) {
    case WM_MOUSEMOVE:
      Raise(onMouseMove);
      break;
    case WM_COMMAND:
      if (Widget* control = sender()) {
        control->HandleNotification(HIWORD(message.wParam));
        return 0;
      }
      break;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
      if (Widget* control = sender()) {
        return reinterpret_cast<LRESULT>(
            control->ApplyColors(reinterpret_cast<HDC>(message.wParam)));
      }
      break;
  }
  return CallWindowProcW(nativeProcedure_, handle_, message.id, message.wParam, message.lParam);
}

LRESULT Widget::Send(UINT id, WPARAM wParam, LPARAM lParam) const {
  return SendMessageW(handle_, id, wParam, lParam);
}

LRESULT Widget::Send(UINT id, WPARAM wParam, const wchar_t* text) const {
  return Send(id, wParam, reinterpret_cast<LPARAM>(text));
}

}  // namespace ui
