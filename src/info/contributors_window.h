#pragma once

#include "app/toolkit/toolkit.h"

// A place for those who have sent in codes. Nothing fills its lists.
class ContributorsWindow : public ui::Window {
 public:
  ContributorsWindow() : Window(L"Участастники присылавшие коды", {7650, 6600}) {}

  ui::Label Label1{*this, {120, 120, 3135, 255}, L"Список участников присылавших коды"};
  ui::ListBox List1{*this, {120, 480, 3135, 4935}};  // contributors
  ui::Frame Frame2{*this, {3360, 120, 4215, 5295}, L"Список присланых кодов выбраным участником"};
  ui::ListBox List2{Frame2, {120, 240, 3975, 4935}};  // their codes
  ui::Frame Frame1{*this, {120, 5520, 7455, 975}, L"Особая благодарность"};
};
