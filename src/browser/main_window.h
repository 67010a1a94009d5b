#pragma once

#include "app/house_style.h"
#include "app/toolkit/toolkit.h"

// Finds a game by the beginning of its name and shows its codes.
class MainWindow : public ui::Window {
  static constexpr ui::Color kGrey{192, 192, 192};
  static constexpr ui::TextBoxOptions kName{
      .look = kTitle, .align = ui::Align::kCenter, .locked = true, .border = false};
  static constexpr ui::TextBoxOptions kSlogan{.look = {.font = {13.5}, .backColor = kLightYellow},
                                              .align = ui::Align::kCenter,
                                              .multiLine = true,
                                              .locked = true,
                                              .border = false};
  static constexpr ui::TextBoxOptions kRole{.look = kBoldPanel, .locked = true, .border = false};
  static constexpr ui::TextBoxOptions kCredit{
      .look = kBoldPanel, .align = ui::Align::kRight, .locked = true, .border = false};

 public:
  MainWindow();

  ui::Label Label5{*this,  // hint line
                   {0, 0, 10095, 255},
                   L"Слова выделенные в \"-\", это замена кавычкам и в написании кодов писать "
                   L"без \" и -",
                   {.look = {.font = {9.75}}}};

  ui::Label Label4{*this,
                   {120, 1560, 3015, 255},
                   L"Введите  название игры",
                   {.look = {.font = {.points = 9.75, .bold = true, .italic = true},
                             .backColor = kLightYellow}}};
  ui::TextBox Text1{*this, {120, 1800, 3015, 285}, {}, {kPanel}};  // search box
  ui::ListBox List1{*this, {120, 2040, 3015, 6300}, {.look = kPanel, .sorted = true}};  // games

  // The title panel, which lies over the display until the first game is shown.
  ui::TextBox T3{*this, {3600, 2280, 6135, 735}, L"Tricklore", kName};
  ui::TextBox T4{*this,
                 {3480, 3120, 6375, 855},
                 L"Tricklore — все секреты ваших любимых игр всегда под рукой!",
                 kSlogan};
  ui::TextBox T5{*this, {3600, 4320, 2175, 285}, L"Программист", kRole};
  ui::TextBox T6{*this, {3600, 4800, 2175, 285}, L"Дизайнер", kRole};
  ui::TextBox T7{*this, {3600, 5280, 2175, 285}, L"Благодарности", kRole};
  ui::TextBox T8{*this, {5760, 4320, 3375, 285}, kTeam, kCredit};
  ui::TextBox T9{*this, {5760, 4800, 3375, 285}, kTeam, kCredit};
  ui::TextBox T10{*this, {5760, 5280, 3375, 285}, {}, kCredit};

  ui::Label Label1{*this, {3360, 1560, 3255, 255}, L"Коды и нужная информация", {kHeading}};
  ui::Label Label16{*this,  // clock
                    {8280, 1560, 1815, 255},
                    {},
                    {.look = kBoldPanel, .align = ui::Align::kCenter, .border = true}};
  ui::Label Label6{*this, {7320, 1560, 975, 255}, L"Сейчас", {kHeading}};
  ui::TextBox Text2{*this,  // codes display
                    {3360, 1800, 6735, 6255},
                    {},
                    {.look = kPanel, .multiLine = true, .locked = true}};
  // The status line: the shown game's position, and its name.
  ui::Label Label9{*this, {3360, 8040, 1455, 255}, {}, {.look = kPanel, .border = true}};
  ui::Label Label19{*this, {4800, 8040, 5295, 255}, {}, {.look = kPanel, .border = true}};
  ui::Timer Timer1{*this};  // clock

 private:
  ui::Line topEdge_{*this, {3345, 1545}, {10095, 1545}, 3, kGrey};
  ui::Line headingEdge_{*this, {3345, 1785}, {10095, 1785}, 3, kGrey};
  ui::Line leftEdge_{*this, {3345, 1545}, {3345, 8310}, 3, kGrey};
  ui::Line bottomEdge_{*this, {3345, 8310}, {10095, 8310}, 3, kGrey};
  ui::Picture banner_{*this, {1680, 360, 6300, 930}, kBannerPicture};
  ui::Picture tiles_{*this, {0, 0, 10035, 8415}, kTilePicture};

  void Unload() override;

  void FindGame();
  void ShowSelectedGame();
  void ShowTime();
  void SwitchToWalkthroughs();
};
