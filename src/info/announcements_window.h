#pragma once

#include "app/toolkit/toolkit.h"

// The makers' questions to the users.
class AnnouncementsWindow : public ui::Window {
  static constexpr ui::LabelOptions kQuestion{.look = {.font = {.points = 9.75, .bold = true}}};

 public:
  AnnouncementsWindow();

  ui::Button Command1{*this, {120, 120, 2055, 615}, L"Обратно"};
  ui::Label Label6{*this,
                   {2400, 240, 4095, 375},
                   L"Tricklore",
                   {{.font = {13.5}, .foreColor = ui::kBlack}, ui::Align::kCenter}};
  ui::Label Label1{*this,
                   {120, 840, 8535, 735},
                   L"Если у вас нету интернета тогда вам не нужна эта функция, а если у вас он "
                   L"есть, тогда пишите на е-майл или может голосование выложу на сайте. Свои "
                   L"мысли по поводу объявлений или предложений!",
                   {{.font = {9.75}, .foreColor = ui::kBlack}}};

  ui::Frame Frame1{*this, {120, 1800, 8535, 615}, L"По Tricklore (вид)"};
  ui::Label Label7{Frame1, {120, 240, 8295, 255}, L"Нужнали эта функция?", kQuestion};

  ui::Frame Frame2{*this, {120, 2520, 8535, 615}, L"По Tricklore (коды, прохождния и т.д.)"};
  ui::Label Label2{
      Frame2, {120, 240, 8295, 255}, L"Нужны ли вам таблицы из программы Quorvelle?", kQuestion};

 private:
  void GoBack();
};
