#pragma once

#include "app/house_style.h"
#include "app/toolkit/toolkit.h"
#include "info/address_opener.h"

// The program's version, its site and its makers.
class AboutWindow : public ui::Window {
  static constexpr ui::LabelOptions kCentred{kBoldPanel, ui::Align::kCenter};
  static constexpr ui::LabelOptions kRight{kBoldPanel, ui::Align::kRight};

 public:
  AboutWindow();

  ui::Frame Frame1{*this, {120, 720, 5655, 3015}, L"О программе", kPanel};
  ui::Label Label3{Frame1, {120, 240, 1455, 255}, L"Версия", {kBoldPanel}};
  ui::Label Label6{Frame1, {3360, 240, 1935, 255}, L"1.1", kCentred};
  ui::Label Label2{Frame1, {120, 600, 975, 255}, L"Сайт", {kBoldPanel}};
  ui::Label Label7{Frame1, {3120, 600, 2295, 255}, kSiteAddress, kRight};  // site link
  ui::Label Label4{Frame1, {120, 960, 1455, 255}, L"Разработчик", {kBoldPanel}};
  ui::Label Label8{Frame1, {2880, 960, 2535, 255}, kTeam, kRight};
  ui::Label Label5{Frame1, {120, 1320, 1575, 255}, L"Дизайнер", {kBoldPanel}};
  ui::Label Label9{Frame1, {3120, 1320, 2295, 255}, kTeam, kRight};
  ui::Button Command1{Frame1, {2760, 2040, 2775, 375}, L"Скачать"};
  ui::Button Command2{Frame1, {2760, 2520, 2775, 375}, L"Нам прислылали коды"};

  ui::Label Label10{*this, {120, 120, 5655, 615}, L"O Tricklore", {kTitle, ui::Align::kCenter}};

 private:
  ui::Picture tiles_{*this, {0, 0, 5850, 3900}, kTilePicture};

  void HighlightLink(bool pointedAt);
};
