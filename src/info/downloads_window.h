#pragma once

#include "app/house_style.h"
#include "app/toolkit/toolkit.h"

// Shows the three version numbers, and opens the address of the version after each.
class DownloadsWindow : public ui::Window {
  static constexpr ui::LabelOptions kVersion{.align = ui::Align::kRight, .border = true};

 public:
  DownloadsWindow();

  ui::Picture Image1{*this, {120, 0, 6300, 930}, kBannerPicture};

  ui::Frame Frame1{*this, {120, 960, 4215, 1215}, L"Скачать новую версю Tricklore"};
  ui::Label Label1{Frame1, {120, 240, 1695, 255}, L"Вресия Tricklore"};
  ui::Label Label2{Frame1, {1920, 240, 2175, 255}, {}, kVersion};  // of the program
  ui::Button Command1{Frame1, {120, 600, 3975, 495}, L"Скачать новую версию"};

  // Label4 comes first so that it lies over the blank end of Label3.
  ui::Frame Frame2{*this, {120, 2280, 4215, 1215}, L"Скачать архив с кодами"};
  ui::Label Label4{Frame2, {2040, 240, 2055, 255}, {}, kVersion};  // of the codes archive
  ui::Label Label3{Frame2, {120, 240, 2055, 255}, L"Версия архива с кодами"};
  ui::Button Command2{Frame2, {120, 600, 3975, 495}, L"Скачать новый архив с кодами"};

  ui::Frame Frame3{*this, {120, 3600, 4215, 1215}, L"Скачать архив с прохождениями"};
  ui::Label Label5{Frame3, {120, 240, 2535, 255}, L"Версия архива с прохождениями"};
  ui::Label Label6{Frame3, {2760, 240, 1335, 255}, {}, kVersion};  // of the walkthrough archive
  ui::Button Command3{Frame3, {120, 600, 3975, 495}, L"Скачать новый архив с кодами"};

  ui::Label Label7{*this,
                   {4440, 960, 1935, 1095},
                   L"При нажати на кнопки  'Cкачать' новую вресию (чего-либо) программа может "
                   L"подвиснуть на пару секунд"};

 private:
  void Load() override;
};
