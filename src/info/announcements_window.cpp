#include "info/announcements_window.h"

#include "app/forms.h"
#include "browser/main_window.h"

AnnouncementsWindow::AnnouncementsWindow() : Window(L"Объявления/предложения", {8775, 3210}) {
  Command1.onClick = [this] { GoBack(); };
}

void AnnouncementsWindow::GoBack() {
  Hide();
  Form1->Show();
}
