#include "startup/loading_window.h"

#include <tuple>

#include "app/forms.h"
#include "app/toolkit/regional.h"
#include "browser/main_window.h"
#include "library/agreement_marker.h"
#include "library/numbers.h"
#include "library/paths.h"
#include "library/text_file.h"
#include "library/versions.h"
#include "startup/agreement_window.h"

using library::Shelf;

namespace {

constexpr int kTick = 10;  // milliseconds

// Adds every line of a list file to the main game list. False when there is none to add.
bool MakePass(const std::wstring& listFile, ui::ProgressBar& bar) {
  const library::ReadResult list = library::Read(listFile);
  if (list.IsEmptyOrMissing()) return false;
  Form1->List1.AddItems(list.Lines());
  bar.Fill();  // in one step: a step for each line would take far longer than the reading
  return true;
}

bool HasMadePass(const ui::ProgressBar& bar) { return bar.Value() == bar.Max(); }

std::int16_t OwnCodesCount() {
  return library::ParseInt16(library::Read(library::CounterFile()).text, ui::DecimalSeparator())
      .value_or(0);
}

}  // namespace

LoadingWindow::LoadingWindow() : Window(L"Вход в Tricklore", {5415, 2490}) {
  Timer1.onTimer = [this] { RunFirstStage(); };
  Timer2.onTimer = [this] { RunSecondStage(); };
}

// A library that cannot be written can still be read, so no failure stops the start.
void LoadingWindow::Load() {
  std::ignore = library::CreateFolder(library::Folder(Shelf::kCodes));
  std::ignore = library::CreateFolder(library::Folder(Shelf::kWalkthroughs));
  agreementPending = library::IsAgreementRecorded() ? 0 : 1;
  if (!library::Read(library::VersionsFile()).MayHoldText()) {
    const auto& defaults = library::kDefaultVersions;
    std::ignore = library::Replace(library::VersionsFile(), {defaults.begin(), defaults.end()});
  }
  StartStages();
}

void LoadingWindow::Unload() {
  P2.Reset();
  P1.Reset();
}

void LoadingWindow::Reload(ui::Window& from) {
  Form1->List1.Clear();
  from.Hide();
  Form7->StartStages();
  Form7->Show();
}

// From the very beginning, wherever an earlier loading stands.
void LoadingWindow::StartStages() {
  P1.Reset();
  P2.Reset();
  Timer2.SetInterval(0);
  Timer1.SetInterval(kTick);
}

void LoadingWindow::RunFirstStage() {
  if (!HasMadePass(P1) && MakePass(library::ListFile(Shelf::kCodes), P1)) return;
  Timer2.SetInterval(kTick);
  Timer1.SetInterval(0);
  P1.Reset();
}

void LoadingWindow::RunSecondStage() {
  if (!HasMadePass(P2)) {
    std::ignore = P2.SetMax(OwnCodesCount());  // without a usable count the maximum stays
    if (MakePass(library::OwnListFile(Shelf::kCodes), P2)) return;
  }
  Finish();
}

void LoadingWindow::Finish() {
  if (agreementPending == 1) Form11->ShowModal();
  Form1->Show();
  Hide();
  Timer2.SetInterval(0);
  P2.Reset();
}
