#pragma once

#include "app/toolkit/toolkit.h"

// The companion programs that are planned.
class AddOnsWindow : public ui::Window {
 public:
  AddOnsWindow();

  ui::Label Label1{*this, {120, 120, 2895, 255}, L"Выберите интересующую программу"};
  ui::ListBox List1{*this, {120, 480, 2895, 3375}};  // programs
  ui::Label Label2{*this, {3120, 120, 2535, 255}, L"Инфо. о программе"};
  ui::TextBox Text1{*this,  // description
                    {3120, 480, 5055, 3375},
                    {},
                    {.multiLine = true, .locked = true}};
};
