#include "browser/main_window.h"

#include "app/forms.h"
#include "app/toolkit/regional.h"
#include "browser/walkthrough_window.h"
#include "editor/editor_window.h"
#include "info/about_window.h"
#include "info/add_ons_window.h"
#include "info/announcements_window.h"
#include "info/whats_new_window.h"
#include "library/paths.h"
#include "library/text_file.h"
#include "startup/loading_window.h"

namespace {

constexpr int kSecond = 1000;  // milliseconds

// Empty when they cannot be had, so that no game is ever shown with another one's codes.
std::wstring CodesOf(const std::wstring& game) {
  const std::optional<std::wstring> file = library::GameFile(library::Shelf::kCodes, game);
  return file ? library::Read(*file).text : L"";
}

}  // namespace

MainWindow::MainWindow() : Window(L"Tricklore", {10035, 8415}, {.position = {{1995, 1500}}}) {
  SetMenuBar({
      {L"mnuСервис",
       L"Сервис",
       {},
       {
           {L"mnuСервисПрохождение", L"Прохождения", [this] { SwitchToWalkthroughs(); }},
           {L"er", L"-"},
           {L"dsfdsfdsf", L"Перезагрузить Tricklore", [this] { LoadingWindow::Reload(*this); }},
           {L"End", L"Выход", ui::EndProgram},
       }},
      {L"d_b", L"Добавить код", [] { Form8->OpenForCodes(); }},
      {L"spzspisok", L"Инфо. о доп программах", [] { Form12->Show(); }},
      {L"mnuПомощь",
       L"О программе",
       {},
       {
           {L"mnuПомощьЧто_нового", L"Что нового", [] { Form5->Show(); }},
           {L"mnuПомощьОбъявления_и_предложения", L"Объявления и предложения",
            [] { Form4->Show(); }},
           {L"erttr", L"-"},
           {L"mnuПомощьО_Tricklore", L"О Tricklore", [] { Form3->Show(); }},
       }},
  });
  SetTabOrder({&Text1, &List1, &Text2, &T3, &T4, &T5, &T6, &T7, &T8, &T9, &T10});

  Text1.onChange = [this] { FindGame(); };
  List1.onClick = [this] { ShowSelectedGame(); };
  Timer1.onTimer = [this] { ShowTime(); };
  Timer1.SetInterval(kSecond);
}

void MainWindow::Unload() { ui::EndProgram(); }

void MainWindow::FindGame() { List1.SetListIndex(List1.FindPrefix(Text1.Text())); }

void MainWindow::ShowSelectedGame() {
  const int index = List1.ListIndex();
  const std::wstring game = List1.Text();
  if (index != ui::ListBox::kNone) Text2.SetText(CodesOf(game));
  for (ui::TextBox* card : {&T3, &T4, &T5, &T6, &T7, &T8, &T9, &T10}) card->SetVisible(false);
  Label9.SetCaption(L"№игры  " + std::to_wstring(index + 1));
  Label19.SetCaption(L" " + game);
}

void MainWindow::ShowTime() {
  Label16.SetCaption(ui::TimeOfDay());
  Timer1.SetInterval(kSecond);
}

void MainWindow::SwitchToWalkthroughs() {
  Form2->Show();
  Hide();
}
