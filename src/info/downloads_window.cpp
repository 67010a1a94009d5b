/*
 * Turns the text of the versions file into captions and, on a button press, a caption into a web
 * address. Load fills the labels, and the click handlers read the number back from them, so the
 * captions are the one state the two steps share. A caption that is not a number ends in a report
 * instead of an address.
 */
#include "info/downloads_window.h"

#include "app/toolkit/regional.h"
#include "info/address_opener.h"
#include "library/numbers.h"
#include "library/paths.h"
#include "library/text_file.h"
#include "library/versions.h"

namespace {

void OpenNextVersion(const std::wstring& archive, const ui::Label& version) {
  const std::optional<double> number =
      library::ParseNumber(version.Caption(), ui::DecimalSeparator());
  if (!number) {
    ReportError(L"Вместо номера версии записано не число. Исправьте файл\n" +
                library::VersionsFile() + L"\n\nЗатем закройте это окно и откройте его снова.");
    return;
  }
  // With a decimal comma, "1,5" becomes 2.5 and ends the address in "2.5.rar": the address takes a
  // point whatever the regional setting.
  WebOpener().Open(kSiteAddress + archive + library::FormatNumber(*number + 1, L'.') + L".rar");
}

}  // namespace

DownloadsWindow::DownloadsWindow() : Window(L"Скачать", {6495, 4935}) {
  Command1.onClick = [this] { OpenNextVersion(L"/tricklore", Label2); };
  Command2.onClick = [this] { OpenNextVersion(L"/kod", Label4); };
  // Copies the handler, so Command2 must have its own by now.
  Command3.onClick = Command2.onClick;  // the site has no walkthrough archive
}

// The lines come in groups of three, and a later group overrides an earlier one.
void DownloadsWindow::Load() {
  std::vector<std::wstring> versions(library::kDefaultVersions.begin(),
                                     library::kDefaultVersions.end());
  const std::vector<std::wstring> lines = library::Read(library::VersionsFile()).Lines();
  // A fourth line has index 3, and 3 % 3 = 0 puts it over the first version. Defaults stay where
  // the file has no line.
  for (std::size_t i = 0; i < lines.size(); ++i) versions[i % versions.size()] = lines[i];
  Label2.SetCaption(versions[0]);
  Label4.SetCaption(versions[1]);
  Label6.SetCaption(versions[2]);
}
