#pragma once

#include "app/toolkit/toolkit.h"

// Takes a game's name and its codes or walkthrough, and stores them in the library.
class EditorWindow : public ui::Window {
 public:
  EditorWindow();

  // Both keep what has been typed so far.
  void OpenForCodes();
  void OpenForWalkthrough();

  ui::Label Label1{*this, {120, 120, 2895, 255}, L"Название игры"};
  ui::TextBox Text1{*this, {1440, 120, 4095, 285}};         // the game's name
  ui::Label Label2{*this, {120, 600, 1335, 255}, L"Коды"};  // tells the mode, to the store too
  ui::TextBox Text2{*this, {120, 960, 5415, 2175}};         // the codes or the walkthrough
  ui::Line Line1{*this, {120, 3240}, {5520, 3240}, 3};
  ui::Button Command1{*this, {120, 3360, 5415, 495}, L"Добавить код"};  // stores
  ui::Label Label3{*this,  // the running count of the user's own games
                   {1680, 600, 3135, 255},
                   {},
                   {.border = true, .visible = false}};

 private:
  void Load() override;

  void Open(const std::wstring& caption, const std::wstring& mode, const std::wstring& action);
  void Store();
  void RaiseCount();
  void EmptyAndHide();
};
