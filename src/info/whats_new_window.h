/*
 * Lays out a list on the left and, on the right, a heading above a description; a click on the
 * list refills both.
 */
#pragma once

#include "app/toolkit/toolkit.h"

// The new features, each with its description.
class WhatsNewWindow : public ui::Window {
  static constexpr ui::Color kDarkGrey{64, 64, 64};
  static constexpr ui::Look kItalic{.font = {.points = 9.75, .italic = true},
                                    .foreColor = kDarkGrey};

 public:
  WhatsNewWindow();

  ui::Label Label1{*this, {120, 120, 1695, 255}, L"Что нового", {kItalic}};
  ui::ListBox List1{*this, {120, 360, 3495, 2400}, {{.backColor = {{255, 255, 255}}}}};  // features
  // The list ends at 120 + 3495 = 3615, so this column starts 105 units further right.
  ui::Label Label3{*this,  // description
                   {3720, 360, 3615, 3495},
                   {},
                   {.look = {.foreColor = kDarkGrey}, .border = true}};
  ui::Label Label2{*this, {3720, 120, 3615, 255}, {}, {kItalic, ui::Align::kCenter}};  // heading

 private:
  void DescribeSelectedFeature();
};
