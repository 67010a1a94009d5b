#pragma once

#include "app/house_style.h"
#include "app/toolkit/toolkit.h"

// The way to the editor's walkthrough mode. Nothing fills its list or its text box.
class WalkthroughWindow : public ui::Window {
 public:
  WalkthroughWindow();

  ui::ListBox List1{*this, {0, 1680, 3495, 6105}, {.look = kPanel, .sorted = true}};
  ui::TextBox Text1{*this,
                    {3720, 1680, 6375, 6135},
                    {},
                    {.look = kPanel, .multiLine = true, .locked = true, .scrollBar = true}};
  ui::Label Label2{*this, {0, 1440, 3495, 255}, L"Выберите игру", {kHeading}};
  ui::Label Label4{*this, {3720, 1440, 4095, 255}, L"Прохождение", {kHeading}};
  ui::Picture Image11{*this, {1800, 120, 6300, 930}, kBannerPicture};

 private:
  ui::Picture tiles_{*this, {0, 0, 10170, 7875}, kTilePicture};

  void Unload() override;

  void SwitchToCodes();
};
