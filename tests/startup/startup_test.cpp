/*
 * Runs the program from its launch to the main window over folders prepared in different ways, and
 * checks the files it leaves, the lists it loads and the windows it shows. The Startup tests find
 * the agreement already given, because ProgramTest fills the system marker. The Agreement tests
 * empty that marker, so they call Begin and deal with the agreement window before waiting for the
 * main one. Calling Start again within a test ends the previous run first.
 */
#include <filesystem>

#include "browser/main_window.h"
#include "startup/agreement_window.h"
#include "startup/loading_window.h"
#include "support/program_test.h"

namespace {

using Startup = ProgramTest;

TEST_F(Startup, PreparesAnEmptyFolder) {
  Start();
  EXPECT_TRUE(std::filesystem::is_directory(folder / L"коды"));
  EXPECT_TRUE(std::filesystem::is_directory(folder / L"прохождение"));
  EXPECT_EQ(folder.Get(kVersions), L"1\r\n1\r\n0\r\n");
  EXPECT_EQ(ShownWindows(), Texts{L"Tricklore"});
}

TEST_F(Startup, WritesTheDefaultVersionsOnlyOverNothing) {
  folder.Put(kVersions, L"");
  Start();
  EXPECT_EQ(folder.Get(kVersions), L"1\r\n1\r\n0\r\n");

  // A lone line end is already content, so it stays, while the empty file above is filled.
  folder.Put(kVersions, L"\r\n");
  Start();
  EXPECT_EQ(folder.Get(kVersions), L"\r\n");

  folder.PutUnreadable(kVersions);
  Start();
  EXPECT_TRUE(folder.IsStillUnreadable(kVersions));
}

TEST_F(Startup, ReadsEachListOnceWhateverTheCounterHolds) {
  // The six lines appear sorted, with the empty one and both copies of b kept.
  folder.Put(kList, L"b\r\n\r\nb");
  folder.Put(kOwnList, L"я\r\na\r\nc\r\n");
  // The counter only sets the bar's maximum. Zero, a negative number, no number and 40000, which
  // is beyond 16 bits, give 100.
  const std::map<std::wstring, float> maximumByCounter = {
      {L"3\r\n", 3}, {L"2", 2}, {L"5", 5}, {L"", 100}, {L"0", 100}, {L"-1", 100}, {L"40000", 100}};
  for (const auto& [counter, maximum] : maximumByCounter) {
    folder.Put(kCounter, counter);
    Start();
    EXPECT_EQ(ItemsOf(Form1->List1), (Texts{L"", L"a", L"b", L"b", L"c", L"я"}));
    EXPECT_EQ(Form7->P2.Max(), maximum);
  }
}

TEST_F(Startup, FillsABarOnOneTickAndMovesOnAtTheNext) {
  folder.Put(kList, L"a\r\n");
  folder.Put(kOwnList, L"b\r\n");
  folder.Put(kCounter, L"7\r\n");
  Start();
  const auto state = [] {
    return std::tuple(Form7->Timer1.Interval(), Form7->P1.Value(), Form7->Timer2.Interval(),
                      Form7->P2.Value());
  };

  LoadingWindow::Reload(*Form1);
  EXPECT_EQ(ShownWindows(), Texts{L"Вход в Tricklore"});
  // Calls the handler directly. The program gets no turn until WaitForWindow, so no real tick can
  // slip in between and each state is exact.
  Form7->Timer1.onTimer();
  EXPECT_EQ(state(), std::tuple(10, 92, 0, 0));
  Form7->Timer1.onTimer();
  EXPECT_EQ(state(), std::tuple(0, 0, 10, 0));
  Form7->Timer2.onTimer();
  // The second bar fills to its maximum, the 7 from the counter file.
  EXPECT_EQ(state(), std::tuple(0, 0, 10, 7));

  LoadingWindow::Reload(*Form1);  // in the middle of the second stage
  // Starting over must also stop the second timer, or both stages would run at once.
  EXPECT_EQ(state(), std::tuple(10, 0, 0, 0));
  WaitForWindow(L"Tricklore");
  EXPECT_EQ(state(), std::tuple(0, 0, 0, 0));
  // Two reloads after the first start must not leave the entries in the list twice.
  EXPECT_EQ(ItemsOf(Form1->List1), (Texts{L"a", L"b"}));
}

TEST_F(Startup, EndsWhenTheLoadingWindowIsClosed) {
  Start();
  LoadingWindow::Reload(*Form1);
  Close(*Form7);
  WaitForEnd();
}

class Agreement : public ProgramTest {
 protected:
  // Runs after the base constructor and so replaces the blank that it wrote.
  Agreement() { folder.Put(kSystemMarker, L""); }

  // Expects C1 not to be ticked, since a click on a ticked one would disable Co1 again.
  static void Accept() {
    WaitForWindow(L"Соглашение");
    Click(Form11->C1);
    Click(Form11->Co1);
    WaitForWindow(L"Tricklore");
  }
};

TEST_F(Agreement, ComesBeforeTheMainWindowAndIsRecorded) {
  Begin();
  WaitForWindow(L"Соглашение");
  EXPECT_EQ(ShownWindows(), (Texts{L"Вход в Tricklore", L"Соглашение"}));
  // Two clicks tick C1 and clear it again, which leaves it as Accept needs it.
  for (const bool enabled : {false, true}) {
    EXPECT_EQ(Form11->Co1.Enabled(), enabled);
    Click(Form11->C1);
  }
  EXPECT_FALSE(Form11->Co1.Enabled());

  Accept();
  EXPECT_EQ(ShownWindows(), Texts{L"Tricklore"});
  EXPECT_TRUE(HasFocus(Form1->Text1));
  EXPECT_EQ(folder.Get(kSystemMarker), L"adsadsadf\r\n");
  EXPECT_EQ(folder.Get(kUserMarker), std::nullopt);

  Choose(*Form1, L"dsfdsfdsf");  // it stays due for the rest of this run
  WaitForWindow(L"Соглашение");
  Click(Form11->Co1);
  WaitForWindow(L"Tricklore");

  Start();
  EXPECT_FALSE(Form11.IsLoaded());
}

TEST_F(Agreement, ClosedRecordsNothingAndGoesOn) {
  Begin();
  WaitForWindow(L"Соглашение");
  // Ticking alone must record nothing, only Co1 does.
  Click(Form11->C1);
  Close(*Form11);
  WaitForWindow(L"Tricklore");
  EXPECT_EQ(folder.Get(kSystemMarker), L"");
}

TEST_F(Agreement, GoesToTheUsersFolderWhenTheSystemsIsClosed) {
  // Held through the second start too, so the user's marker alone must be enough there.
  const Lock systemMarker(folder / kSystemMarker);
  Begin();
  Accept();
  EXPECT_EQ(folder.Get(kUserMarker), L"adsadsadf\r\n");
  Start();
  EXPECT_FALSE(Form11.IsLoaded());
}

TEST_F(Agreement, StaysDueWhenItCannotBeRecorded) {
  const Lock systemMarker(folder / kSystemMarker);
  // A folder in the marker's place makes writing fail, so neither place can take the record and
  // the next run has to ask again.
  folder.PutFolder(kUserMarker);
  Begin();
  Accept();
  Begin();
  WaitForWindow(L"Соглашение");
}

TEST_F(Agreement, HasItsSecondPlaceInLocalApplicationData) {
  EXPECT_EQ(library::StandardLocations().userMarker,
            _wgetenv(L"LOCALAPPDATA") + std::wstring(L"\\Tricklore\\cheat.txt"));
}

}  // namespace
