// What windows and controls have in common: each owns one native window and hears its messages.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

// What HWND and HDC point to, so that no header needs <windows.h>.
struct HWND__;  // NOLINT(bugprone-reserved-identifier)
struct HDC__;   // NOLINT(bugprone-reserved-identifier)

namespace ui {

using Event = std::function<void()>;

struct GdiDeleter {
  void operator()(void* object) const;
};
using GdiObject = std::unique_ptr<void, GdiDeleter>;  // a font, brush, pen or bitmap

class Widget {
 public:
  Widget(const Widget&) = delete;
  Widget& operator=(const Widget&) = delete;
  virtual ~Widget();

  // The widget that owns a native window; null for a window that is not the toolkit's.
  static Widget* From(HWND__* handle);

  HWND__* hWnd() const { return handle_; }

  // Raised on the widget's own bare surface, not over what is placed on it.
  Event onMouseMove;

 protected:
  struct Message {
    unsigned id;
    std::uintptr_t wParam;
    std::intptr_t lParam;
  };

  explicit Widget(HWND__* handle);

  // An override hands on what it does not deal with; the native window comes last.
  virtual std::intptr_t Handle(const Message& message);

  // Windows addresses these two to a control's parent, which passes them back.
  virtual void HandleNotification(unsigned /*code*/) {}
  virtual void* ApplyColors(HDC__* /*dc*/) { return nullptr; }  // gives the brush

  virtual void Raise(const Event& event) const = 0;

  std::intptr_t Send(unsigned id, std::uintptr_t wParam = 0, std::intptr_t lParam = 0) const;
  std::intptr_t Send(unsigned id, std::uintptr_t wParam, const wchar_t* text) const;

 private:
  using Procedure = std::intptr_t (*)(HWND__*, unsigned, std::uintptr_t, std::intptr_t);

  static std::intptr_t Dispatch(HWND__* handle, unsigned id, std::uintptr_t wParam,
                                std::intptr_t lParam);

  HWND__* handle_;
  Procedure nativeProcedure_;
};

}  // namespace ui
