/*
 * Clickable controls that share the caption, the arrow keys and onClick through a base class,
 * whose protected constructor leaves the native button style to the derived class.
 */
#pragma once

#include <string>

#include "app/toolkit/control.h"

namespace ui {

// What push buttons and check boxes have in common.
class ButtonBase : public Control {
 public:
  void SetCaption(const std::wstring& caption);

  Event onClick;

 protected:
  ButtonBase(Parent parent, const Rect& place, const std::wstring& caption, unsigned long style);

  std::intptr_t Handle(const Message& message) override;

 private:
  void HandleNotification(unsigned code) override;
};

class Button : public ButtonBase {
 public:
  Button(Parent parent, const Rect& place, const std::wstring& caption);

 private:
  std::intptr_t Handle(const Message& message) override;
};

// The native style ticks and unticks the box by itself, so an onClick handler already sees the new
// Value.
class CheckBox : public ButtonBase {
 public:
  CheckBox(Parent parent, const Rect& place, const std::wstring& caption);

  int Value() const;  // 1 while ticked, else 0
};

}  // namespace ui
