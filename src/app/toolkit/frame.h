#pragma once

#include <string>

#include "app/toolkit/control.h"

namespace ui {

// A captioned border that holds other controls. Declare it before them.
class Frame : public Control {
 public:
  Frame(Parent parent, const Rect& place, const std::wstring& caption, const Look& look = {});

 private:
  std::intptr_t Handle(const Message& message) override;
  void Paint(HDC__* dc);

  std::wstring caption_;
};

}  // namespace ui
