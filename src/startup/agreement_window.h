#pragma once

#include "app/toolkit/toolkit.h"

// The terms of use. It gates nothing: closing it only leaves the agreement due.
class AgreementWindow : public ui::Window {
 public:
  AgreementWindow();

  ui::TextBox Text1{*this, {120, 120, 6975, 4455}, {}, {.multiLine = true}};  // the terms
  ui::CheckBox C1{*this, {3120, 4680, 3975, 255}, L"Я согласен с этими правилами"};
  ui::Line Line1{*this, {120, 5040}, {7080, 5040}, 3};
  ui::Button Co1{*this, {3120, 5160, 3975, 495}, L"Далее"};

 private:
  void GoOn();
};
