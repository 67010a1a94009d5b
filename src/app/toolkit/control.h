// A native control on a window or in a frame.
#pragma once

#include <string>

#include "app/toolkit/style.h"
#include "app/toolkit/widget.h"

namespace ui {

class Frame;
class Window;

// What a control is placed on.
struct Parent {
  Parent(Window& on);  // NOLINT(google-explicit-constructor): a layout just names its parent
  Parent(Frame& in);   // NOLINT(google-explicit-constructor)

  Window& window;
  HWND__* handle;
};

class Control : public Widget {
 public:
  ~Control() override;

  bool Visible() const;
  void SetVisible(bool visible);
  bool Enabled() const;
  void SetEnabled(bool enabled);

  // Gives it the keyboard focus: now, or when its window is next active.
  void Focus();
  bool CanTakeFocus() const;

 protected:
  struct Kind {
    const wchar_t* nativeClass;
    unsigned long style;
    bool sunken = false;
    bool isBox = false;  // a list or text box: white inside, and in front of all that is no box
  };

  Control(Parent parent, const Rect& place, const Kind& kind, const Look& look = {});

  std::intptr_t Handle(const Message& message) override;
  void* ApplyColors(HDC__* dc) override;
  void Raise(const Event& event) const override;

  const Look& look() const { return look_; }
  const GdiObject& font() const { return font_; }
  void SetLook(const Look& look);
  void MoveFocusOn(bool backwards);

 private:
  friend struct Parent;

  bool HasStyle(unsigned long style) const;

  Window& window_;
  bool isBox_;
  Look look_;
  GdiObject font_;
  GdiObject brush_;
};

}  // namespace ui
