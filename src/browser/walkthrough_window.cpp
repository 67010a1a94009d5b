#include "browser/walkthrough_window.h"

#include "app/forms.h"
#include "browser/main_window.h"
#include "editor/editor_window.h"
#include "info/about_window.h"
#include "info/announcements_window.h"
#include "info/whats_new_window.h"
#include "startup/loading_window.h"

WalkthroughWindow::WalkthroughWindow()
    : Window(L"Прохождение", {10170, 7875}, {.backColor = {{0, 0, 64}}}) {
  SetMenuBar({
      {L"s",
       L"Сервис",
       {},
       {
           {L"kod", L"Коды", [this] { SwitchToCodes(); }},
           {L"qwqe", L"-"},
           {L"pr", L"Перезагрузить Tricklore", [this] { LoadingWindow::Reload(*this); }},
           {L"END", L"Выход", ui::EndProgram},
       }},
      {L"d_p", L"Добавить прохождение", [] { Form8->OpenForWalkthrough(); }},
      {L"o_p1",
       L"О программе",
       {},
       {
           {L"c_n", L"Что нового", [] { Form5->Show(); }},
           {L"o_i_p", L"Объявления и предложения", [] { Form4->Show(); }},
           {L"sddsdsfdsfsdfdsf", L"-"},
           {L"o_p3", L"О программе", [] { Form3->Show(); }},
       }},
  });
}

void WalkthroughWindow::Unload() { Form1->Show(); }

void WalkthroughWindow::SwitchToCodes() {
  Form1->Show();
  Hide();
}
