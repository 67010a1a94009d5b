#pragma once

#include <cstdint>

#include "app/toolkit/toolkit.h"

// Prepares the run, then fills the main game list in two stages: the library's games, and the
// user's own. Each stage reads its list on one tick and moves on at the next.
class LoadingWindow : public ui::Window {
 public:
  LoadingWindow();

  // Loads the main game list afresh, with this window in place of `from`.
  static void Reload(ui::Window& from);

  ui::Label Label1{
      *this, {120, 120, 5175, 255}, L"Пожалуйста подождите пока загрузиться библиотека кодов"};
  ui::ProgressBar P1{*this, {120, 480, 5175, 375}, 92};  // first stage
  ui::Label Label2{*this,
                   {120, 1080, 5175, 255},
                   L"Пожалуйста подождите пока загрузиться библиотека ваших кодов"};
  ui::ProgressBar P2{*this, {120, 1440, 5175, 375}, 100};  // second stage
  ui::Timer Timer1{*this};                                 // first stage
  ui::Timer Timer2{*this};                                 // second stage

  std::int16_t agreementPending = 0;  // 1 when the agreement was due at the start of this run

 private:
  void Load() override;
  void Unload() override;

  void StartStages();
  void RunFirstStage();
  void RunSecondStage();
  void Finish();
};
