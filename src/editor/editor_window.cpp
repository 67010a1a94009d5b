#include "editor/editor_window.h"

#include <tuple>

#include "app/forms.h"
#include "app/house_style.h"
#include "app/toolkit/regional.h"
#include "browser/main_window.h"
#include "editor/contribution.h"
#include "library/numbers.h"
#include "library/text_file.h"

using library::Shelf;

namespace {

constexpr const wchar_t* kCodesMode = L"Коды";

}  // namespace

EditorWindow::EditorWindow() : Window(L"Добавление кодов", {5685, 4005}) {
  Command1.onClick = [this] { Store(); };
}

// The editor works without a counter too: RaiseCount can count for itself.
void EditorWindow::Load() {
  const std::wstring file = library::CounterFile();
  library::ReadResult counter = library::Read(file);
  if (counter.status == library::ReadStatus::kMissing && library::Replace(file, {L"0"})) {
    counter = library::Read(file);
  }
  Label3.SetCaption(counter.text);
}

void EditorWindow::OpenForCodes() { Open(L"Добавление кодов", kCodesMode, L"Добавить коды"); }

void EditorWindow::OpenForWalkthrough() {
  Open(L"Добавление прохождения", L"Прохождение", L"Добавить прохождение");
}

void EditorWindow::Open(const std::wstring& caption, const std::wstring& mode,
                        const std::wstring& action) {
  SetCaption(caption);
  Label2.SetCaption(mode);
  Command1.SetCaption(action);
  Show();
}

// A store that does not store says so, and leaves both boxes as they were typed.
void EditorWindow::Store() {
  const Shelf shelf = Label2.Caption() == kCodesMode ? Shelf::kCodes : Shelf::kWalkthroughs;
  const Contribution contribution{shelf, Text1.Text(), Text2.Text()};
  if (const std::optional<std::wstring> objection = contribution.Objection()) {
    ReportError(*objection);
    return;
  }

  const bool known = contribution.IsForKnownGame();
  if (known &&
      !ui::AskYesNo(L"Вопрос", L"Вы уверены изменить коды к игре " + contribution.name + L"?")) {
    EmptyAndHide();
    return;
  }

  const Contribution::Outcome outcome = contribution.Write(known);
  if (outcome.failure) {
    ReportError(*outcome.failure);
    return;
  }
  if (shelf == Shelf::kCodes && outcome.addedToOwnList) RaiseCount();
  if (!Form1->List1.Contains(contribution.name)) Form1->List1.AddItem(contribution.name);
  EmptyAndHide();
}

void EditorWindow::RaiseCount() {
  const wchar_t separator = ui::DecimalSeparator();
  if (const std::optional<double> count = library::ParseNumber(Label3.Caption(), separator)) {
    Label3.SetCaption(library::FormatNumber(*count + 1, separator));
  } else {
    const library::ReadResult ownGames = library::Read(library::OwnListFile(Shelf::kCodes));
    Label3.SetCaption(std::to_wstring(ownGames.Lines().size()));
  }
  // The count only sizes a progress bar, which is no reason to trouble the user.
  std::ignore = library::Replace(library::CounterFile(), {Label3.Caption()});
}

void EditorWindow::EmptyAndHide() {
  Text1.SetText({});
  Text2.SetText({});
  Hide();
  Text1.Focus();  // the next contribution begins with a name again
}
