/*
 * Drives the main window over a folder of lists and code files: searching, picking, reloading,
 * leaving, and coping with damaged data. The fixture writes three games before a test calls Start,
 * and a test may change the folder before or after that. Most results are read through Shown,
 * which puts the display and the status line side by side.
 */
#include <algorithm>
#include <random>

#include "browser/main_window.h"
#include "browser/walkthrough_window.h"
#include "support/program_test.h"

namespace {

using namespace std::string_literals;

class Browsing : public ProgramTest {
 protected:
  Browsing() {
    folder.Put(kList, L"Казаки\r\nDoom II\r\nDoom\r\n");
    folder.Put(L"коды\\Doom.txt", L"iddqd\r\n");
    folder.Put(L"коды\\Казаки.txt", L"money\r\nденьги");
  }

  static void Search(const std::wstring& text) { Type(Form1->Text1, text); }

  // The display and the two halves of the status line.
  static Texts Shown() {
    return {TextOf(Form1->Text2), TextOf(Form1->Label9), TextOf(Form1->Label19)};
  }

  // The number is the place in the sorted list counted from one: Doom is 1, Doom II is 2 and
  // Казаки is 3, whatever their order in the file.
  const Texts kDoom{L"iddqd\r\n", L"№игры  1", L" Doom"};
};

TEST_F(Browsing, ShowsTheGameThatIsFoundOrPicked) {
  Start();
  // Three empty strings, since nothing has been searched for yet.
  EXPECT_EQ(Shown(), Texts(3));
  EXPECT_TRUE(Form1->T3.Visible());

  Search(L"кАз");
  EXPECT_EQ(Shown(), (Texts{L"money\r\nденьги", L"№игры  3", L" Казаки"}));
  const auto isShownBox = [](HWND it) { return ClassOf(it) == L"Edit" && IsWindowVisible(it); };
  EXPECT_EQ(std::ranges::count_if(ControlsOf(Form1->hWnd()), isShownBox), 2);

  // Changed after the start, so the new text can appear only if codes are read from disk when a
  // game is picked.
  folder.Put(L"коды\\Doom.txt", L"changed");
  Click(Form1->List1);
  EXPECT_EQ(Shown(), (Texts{L"changed", L"№игры  1", L" Doom"}));
}

TEST_F(Browsing, KeepsTheDisplayWhenNothingIsFound) {
  // An empty search joined to the folder and extension would give exactly this path, so its text
  // would show up if the empty name were looked up.
  folder.Put(L"коды\\.txt", L"of the game without a name");
  Start();
  for (const auto* text : {L"dx", L""}) {
    Search(L"d");
    Search(text);
    EXPECT_EQ(Shown(), (Texts{L"iddqd\r\n", L"№игры  0", L" "}));
  }
}

TEST_F(Browsing, NeverShowsAnotherGamesCodes) {
  // Each name would lead astray if used carelessly: no file, a locked file, a path out of the
  // folder, a device, and a null that would cut the path short at Doom.txt. The s suffix keeps the
  // characters after the null in the string.
  folder.Put(kOwnList, L"missing\r\nlocked\r\n..\\secret\r\nnul\r\nDoom.txt\0\r\n"s);
  folder.Put(L"secret.txt", L"secret");
  folder.Put(L"коды\\locked.txt", L"locked");
  const Lock lock(folder / L"коды\\locked.txt");
  Start();
  for (const std::wstring& name :
       {L"missing"s, L"locked"s, L"..\\secret"s, L"nul"s, L"Doom.txt"s}) {
    // Puts another game's codes on the display first, so that anything left over would be noticed.
    Search(L"каз");
    Form1->Text1.SetText(name);
    EXPECT_EQ(Form1->Text2.Text(), L"");
    EXPECT_TRUE(Form1->Label19.Caption().starts_with(L' ' + name));
  }
  EXPECT_EQ(ShownWindows(), Texts{L"Tricklore"});
}

TEST_F(Browsing, ReloadsTheListAndKeepsTheRest) {
  Start();
  Search(L"d");
  // Doom disappears from the list, yet its codes and status must stay on display after the reload.
  folder.Put(kList, L"Quake\r\n");
  Choose(*Form1, L"dsfdsfdsf");
  WaitForWindow(L"Tricklore");
  EXPECT_EQ(ItemsOf(Form1->List1), Texts{L"Quake"});
  EXPECT_EQ(Form1->List1.ListIndex(), -1);
  EXPECT_EQ(Shown(), kDoom);

  folder.Put(kOwnList, L"Portal\r\n");
  Choose(*Form1, L"mnuСервисПрохождение");
  Choose(*Form2, L"pr");
  WaitForWindow(L"Tricklore");
  EXPECT_EQ(ItemsOf(Form1->List1), (Texts{L"Portal", L"Quake"}));
  EXPECT_EQ(ShownWindows(), Texts{L"Tricklore"});
}

TEST_F(Browsing, ComesBackUnchangedFromTheWalkthroughWindow) {
  Start();
  Search(L"d");
  for (const bool byCloseBox : {false, true}) {
    Choose(*Form1, L"mnuСервисПрохождение");
    EXPECT_EQ(ShownWindows(), Texts{L"Прохождение"});
    byCloseBox ? Close(*Form2) : Choose(*Form2, L"kod");
    EXPECT_EQ(ShownWindows(), Texts{L"Tricklore"});
    EXPECT_TRUE(HasFocus(Form1->Text1));
    EXPECT_EQ(Shown(), kDoom);
  }
}

TEST_F(Browsing, EndsTheProgramWhileOtherWindowsAreOpen) {
  const std::vector<ui::Event> exits = {[] { Choose(*Form1, L"End"); }, [] { Close(*Form1); },
                                        [] { Choose(*Form2, L"END"); }};
  // Each way out ends the program, so every round starts it anew and opens the editor first.
  for (const ui::Event& exit : exits) {
    Start();
    Choose(*Form1, L"d_b");
    exit();
    WaitForEnd();
    EXPECT_EQ(ShownWindows(), Texts{});
  }
}

TEST_F(Browsing, KeepsItsClockGoing) {
  Start();
  WaitUntil([] { return !Form1->Label16.Caption().empty(); });
  const std::wstring first = Form1->Label16.Caption();
  // Two colons mean that seconds are shown, so the caption soon changes if the clock runs.
  EXPECT_EQ(std::ranges::count(first, L':'), 2);
  WaitUntil([&] { return Form1->Label16.Caption() != first; });
}

TEST_F(Browsing, StaysUsableAndWritesNothingGivenBadFiles) {
  // The fixed seed gives the same noise in every run, so a failure can be repeated.
  std::mt19937 random(1);
  std::string noise(100'000, '\0');
  std::ranges::generate(noise, [&] { return static_cast<char>(random()); });
  const std::wstring megabyte(1 << 20, L'ы');
  // Bare \r characters separate the names here. The first one closes whatever name the noise ended
  // with, and the last name is a megabyte long.
  folder.Put(kOwnList, FromAnsi(noise) + L"\rNoise\rLong\rZero\rFolder\r" + megabyte);
  folder.Put(kCounter, FromAnsi(noise));
  folder.Put(kVersions, megabyte);
  folder.Put(L"коды\\Noise.txt", FromAnsi(noise));
  folder.Put(L"коды\\Long.txt", megabyte);
  folder.Put(L"коды\\Zero.txt", L"before\0after"s);
  folder.PutFolder(L"коды\\Folder.txt");
  // A file of this name keeps a folder from being created in its place.
  folder.Put(L"прохождение", L"a file in the folder's place");
  // Taken before the start, so the comparison at the end also covers anything written while
  // starting.
  const auto before = folder.Snapshot();

  Start();
  const auto codesOf = [](const std::wstring& name) {
    Form1->Text1.SetText(name);
    Settle();
    return Form1->Text2.Text();
  };
  EXPECT_GE(codesOf(L"Noise").size(), noise.size());
  EXPECT_EQ(std::ranges::count(codesOf(L"Long"), L'ы'), std::ssize(megabyte));
  EXPECT_EQ(codesOf(L"Folder"), L"");
  // The null turns into a space; passed on as it is, it would end the text after "before".
  EXPECT_EQ(codesOf(L"Zero"), L"before after");
  // This prefix leads to the megabyte-long name, which is far too long for a path to open.
  EXPECT_EQ(codesOf(L"ыыыы"), L"");
  EXPECT_EQ(codesOf(L"Doom"), L"iddqd\r\n");
  EXPECT_TRUE(folder.Snapshot() == before);
}

}  // namespace
