#include "info/about_window.h"

#include "app/forms.h"
#include "info/contributors_window.h"
#include "info/downloads_window.h"

AboutWindow::AboutWindow() : Window(L"О разработчиках", {5850, 3900}) {
  SetTabOrder({&Command2, &Command1});

  Command1.onClick = [] { Form9->Show(); };
  Command2.onClick = [] { Form10->Show(); };
  Label7.onClick = [] { WebOpener().Open(kSiteAddress); };
  Label7.onMouseMove = [this] { HighlightLink(true); };
  Frame1.onMouseMove = onMouseMove = [this] { HighlightLink(false); };
}

void AboutWindow::HighlightLink(bool pointedAt) {
  constexpr ui::Color kBlue{0, 0, 255};
  Label7.SetForeColor(pointedAt ? kBlue : ui::kBlack);
  Label7.SetFontUnderline(pointedAt);
}
