/*
 * Checks how the editor stores codes and walkthroughs: which files change, when it asks first,
 * what it refuses, and what is left after a failure. Tests run Store in one of two modes, deal
 * with a question or an error if one is due, and compare the whole folder with a snapshot, so
 * stray writes are caught too. ExpectFinished and ExpectRefused describe the two outcomes: an
 * emptied editor out of sight, or one still open with its text intact.
 */
#include <filesystem>

#include "browser/main_window.h"
#include "browser/walkthrough_window.h"
#include "editor/editor_window.h"
#include "support/program_test.h"

namespace {

// Holds all that differs between the two modes, so that one test can run for both. A new game's
// name goes to ownList, while a game whose text is replaced is entered in List() unless it is
// already listed.
struct Mode {
  std::wstring folder;
  std::wstring ownList;
  ui::Event open;

  std::wstring List() const { return folder + L"\\список.txt"; }
  std::wstring File(const std::wstring& game) const { return folder + L'\\' + game + L".txt"; }
};

const Mode kCodes{L"коды", kOwnList, [] { Choose(*Form1, L"d_b"); }};
const Mode kWalkthrough{L"прохождение", L"прохождение\\список ваших прохождений.txt",
                        [] { Choose(*Form2, L"d_p"); }};

// Does not wait for an outcome. The caller has to answer the question, dismiss the error or check
// that the editor has finished.
void Store(const Mode& mode, const std::wstring& name, const std::wstring& text) {
  mode.open();
  Form8->Text1.SetText(name);
  Form8->Text2.SetText(text);
  Click(Form8->Command1);
}

void ExpectFinished() {
  EXPECT_EQ(ShownWindows(), Texts{L"Tricklore"});
  EXPECT_EQ(Form8->Text1.Text() + Form8->Text2.Text(), L"");
}

// Gives the message.
std::wstring ExpectRefused(const std::wstring& name, const std::wstring& text) {
  // Dismissed first, because the message would otherwise be among the shown windows compared next.
  std::wstring message = DismissError();
  EXPECT_EQ(ShownWindows(), (Texts{L"Tricklore", TextOf(*Form8)}));
  EXPECT_EQ(Form8->Text1.Text(), name);
  EXPECT_EQ(Form8->Text2.Text(), text);
  return message;
}

using Editor = ProgramTest;

TEST_F(Editor, SwitchesItsModeAndKeepsWhatWasTyped) {
  const auto texts = [] {
    return Texts{TextOf(*Form8), TextOf(Form8->Label2), TextOf(Form8->Command1),
                 TextOf(Form8->Text1)};
  };
  Start();
  kWalkthrough.open();
  Type(Form8->Text1, L"Ил-2");
  EXPECT_EQ(texts(),
            (Texts{L"Добавление прохождения", L"Прохождение", L"Добавить прохождение", L"Ил-2"}));
  // Opening the editor is enough to create the counter file, even for a walkthrough. Tests that
  // compare snapshots around a single store therefore open the editor first.
  EXPECT_EQ(folder.Get(kCounter), L"0\r\n");
  kCodes.open();
  EXPECT_EQ(texts(), (Texts{L"Добавление кодов", L"Коды", L"Добавить коды", L"Ил-2"}));
}

TEST_F(Editor, StoresNewGamesAsTheyAreNamed) {
  Start();
  auto expected = folder.Snapshot();
  Store(kCodes, L" Ёж ", L"код");
  ExpectFinished();
  Store(kCodes, L"", L"");
  Store(kWalkthrough, L"свои", L"налево");
  ExpectFinished();

  // Stored text gains a final line break, and names keep their spaces or may even be empty. The
  // counter says 2 because only the two sets of codes count, not the walkthrough. As insert leaves
  // existing keys alone, the comparison also requires that none of these files existed at the
  // start.
  expected.insert({{kCodes.File(L" Ёж "), L"код\r\n"},
                   {kCodes.File(L""), L"\r\n"},
                   {kOwnList, L" Ёж \r\n\r\n"},
                   {kCounter, L"2\r\n"},
                   {kWalkthrough.File(L"свои"), L"налево\r\n"},
                   {kWalkthrough.ownList, L"свои\r\n"}});
  EXPECT_EQ(folder.Snapshot(), expected);
  EXPECT_EQ(ItemsOf(Form1->List1), (Texts{L"", L" Ёж ", L"свои"}));
  kCodes.open();
  EXPECT_TRUE(HasFocus(Form8->Text1));

  // The walkthrough's game was in the main list only for that session; a new start lists the games
  // that have codes.
  Start();
  EXPECT_EQ(ItemsOf(Form1->List1), (Texts{L"", L" Ёж "}));
}

TEST_F(Editor, AsksBeforeReplacing) {
  Start();
  for (const Mode& mode : {kCodes, kWalkthrough}) {
    // A lone line break is already text worth asking about.
    folder.Put(mode.File(L"Doom"), L"\r\n");
    mode.open();
    auto expected = folder.Snapshot();
    Store(mode, L"Doom", L"new");
    EXPECT_EQ(Answer(IDNO), L"Вы уверены изменить коды к игре Doom?");
    // Answering No still finishes the editor and clears it, but leaves every file as it was.
    ExpectFinished();
    EXPECT_EQ(folder.Snapshot(), expected);

    Store(mode, L"Doom", L"new");
    WaitForWindow(L"Вопрос");
    Press(VK_RETURN);  // Yes is the default
    ExpectFinished();
    expected[mode.File(L"Doom")] = L"new\r\n";
    // A replaced game that was in no list is entered in the main list, not in the user's own one.
    expected[mode.List()] = L"Doom\r\n";
    EXPECT_EQ(folder.Snapshot(), expected);
    EXPECT_EQ(ItemsOf(Form1->List1), Texts{L"Doom"});
  }
}

TEST_F(Editor, NeverListsAGameTwice) {
  // The repeated line is deliberate: storing must neither tidy it away nor add a third.
  folder.Put(kList, L"Казаки\r\nКазаки\r\n");
  folder.Put(kOwnList, L"Doom\r\n");
  folder.Put(kCounter, L"1\r\n");
  folder.Put(kCodes.File(L"Doom"), L"old");
  Start();
  Store(kCodes, L"КАЗАКИ", L"listed, but without a file");
  Store(kCodes, L"doom", L"new");
  Answer(IDYES);
  // Each mode looks in its own lists, so this name is new to the walkthroughs and is written there
  // as typed, while the main window already shows Doom and gains no second entry.
  Store(kWalkthrough, L"DOOM", L"listed for its codes only");

  EXPECT_EQ(folder.Get(kList), L"Казаки\r\nКазаки\r\n");
  EXPECT_EQ(folder.Get(kOwnList), L"Doom\r\n");
  EXPECT_EQ(folder.Get(kCounter), L"1\r\n");
  EXPECT_EQ(folder.Get(kWalkthrough.ownList), L"DOOM\r\n");
  EXPECT_EQ(ItemsOf(Form1->List1), (Texts{L"Doom", L"Казаки", L"Казаки"}));
}

TEST_F(Editor, RefusesWhatCannotBeStoredAndChangesNothing) {
  struct Case {
    const Mode& mode;
    std::wstring name, text, inMessage;
  };
  // Names are compared without regard to case. Some are refused because they would hit a list: in
  // codes mode, СПИСОК would become the path of List() itself. Свои is refused only for codes, as
  // the walkthrough folder accepts it. The character in the last case is invisible, so the message
  // has to say what it follows.
  const std::vector<Case> cases = {
      {kCodes, L"Half-Life 2: Episode One", L"text", L"\\ / :"},
      {kWalkthrough, L"..\\версии", L"text", L"\\ / :"},
      {kCodes, L"Кто?", L"text", L"* ?"},
      {kCodes, L"nul", L"text", L"NUL"},
      {kCodes, std::wstring(300, L'x'), L"text", L"длинное"},
      {kCodes, L"СПИСОК", L"text", L"служебным"},
      {kCodes, L"Свои", L"text", L"служебным"},
      {kCodes, L"список Ваших кодов", L"text", L"служебным"},
      {kWalkthrough, L"список", L"text", L"служебным"},
      {kWalkthrough, L"Список ваших прохождений", L"text", L"служебным"},
      {kCodes, L"Pokémon", L"text", L"«é»"},
      {kWalkthrough, L"Doom", L"↑↓", L"«↑»"},
      {kCodes, L"Doom", L"idd\u200Bqd", L"после «idd»"},
  };
  Start();
  kCodes.open();
  const auto before = folder.Snapshot();
  for (const auto& [mode, name, text, inMessage] : cases) {
    SCOPED_TRACE(testing::PrintToString(name));
    Store(mode, name, text);
    EXPECT_TRUE(Mentions(ExpectRefused(name, text), inMessage));
    EXPECT_EQ(folder.Snapshot(), before);
  }
  EXPECT_EQ(ItemsOf(Form1->List1), Texts{});
}

TEST_F(Editor, CountsOnFromItsOwnCopyUntilItIsClosed) {
  folder.Put(kCounter, L"9\r\n");
  Start();
  Store(kCodes, L"a", L"text");
  // The editor goes on from its own copy: 9 became 10 with the first store, so the next gives 11
  // and the 50 is overwritten.
  folder.Put(kCounter, L"50\r\n");
  Store(kCodes, L"b", L"text");
  EXPECT_EQ(folder.Get(kCounter), L"11\r\n");

  folder.Put(kCounter, L"no number\r\n");
  // A finished store only puts the editor out of sight with its copy of the counter. It is opened
  // and closed here to make it drop that copy.
  kCodes.open();
  Close(*Form8);
  Store(kCodes, L"c", L"text");
  // With no number to read, the count comes out as 3, matching the three games stored in this
  // test.
  EXPECT_EQ(folder.Get(kCounter), L"3\r\n");
}

TEST_F(Editor, OpensAndKeepsTheTextWithoutItsFolder) {
  Start();
  // This call removes a folder only if it is empty, so it also relies on no codes being there yet.
  std::filesystem::remove(folder / L"коды");
  Store(kCodes, L"Doom", L"text");
  ExpectRefused(L"Doom", L"text");
}

// Each file of a store fails in turn: in both modes, for a new and a known game, in both ways.
enum class Failing { kGameFile, kList, kOwnList, kCounter };

// The parameters are, in order, codes or walkthrough, whether the game already has text, the file
// that fails, and what the lock prevents.
class FailingStore
    : public ProgramTest,
      public testing::WithParamInterface<std::tuple<bool, bool, Failing, Lock::Against>> {};

// Works out from the parameters what should happen, stores under the lock, and compares the folder
// with that forecast. After a refusal it presses the button again without the lock, and the second
// attempt must complete the store.
TEST_P(FailingStore, LosesNothingAndCanBeRepeated) {
  const auto [codes, hasText, failing, against] = GetParam();
  const Mode& mode = codes ? kCodes : kWalkthrough;
  const std::wstring game = mode.File(L"Doom");
  // Indexed by the value of Failing, so the order must be the same as in the enumeration.
  const Texts files{game, mode.List(), mode.ownList, kCounter};
  const std::wstring& locked = files.at(static_cast<std::size_t>(failing));
  // The file exists in both cases; an empty one makes the game count as new.
  folder.Put(game, hasText ? L"old\r\n" : L"");
  folder.Put(mode.List(), L"Quake\r\n");
  folder.Put(mode.ownList, L"Portal\r\n");
  folder.Put(kCounter, L"1\r\n");
  Start();
  auto expected = folder.Snapshot();

  const bool unreadable = against == Lock::kEverything;
  // If the game's file cannot be read, the editor cannot tell whether it holds text, so it asks as
  // though it did.
  const bool known = hasText || (locked == game && unreadable);
  const std::wstring target = known ? mode.List() : mode.ownList;
  // A failing counter never stops a store. Otherwise the locked file must be neither written nor
  // unreadable: for a new game, a main list locked only against writing does no harm, but one that
  // cannot be read leads to a refusal.
  const bool succeeds = locked == kCounter || (locked != game && locked != target && !unreadable);
  {
    const Lock lock(folder / locked, against);
    Store(mode, L"Doom", L"new");
    if (known) Answer(IDYES);
    // The cast drops the returned message, as both branches need the same type.
    succeeds ? ExpectFinished() : void(ExpectRefused(L"Doom", L"new"));
  }
  // The text is written before the lists, so it is already there even when a list then makes the
  // store fail.
  if (locked != game) expected[game] = L"new\r\n";
  if (succeeds) expected[target] += L"Doom\r\n";
  // Only a new set of codes raises the counter.
  if (succeeds && codes && !known && locked != kCounter) expected[kCounter] = L"2\r\n";
  EXPECT_EQ(folder.Snapshot(), expected);
  EXPECT_EQ(Form1->List1.Contains(L"Doom"), succeeds);
  if (succeeds) return;

  Click(Form8->Command1);
  // If a list failed, the text from the first attempt is now in the file, so the repeat asks about
  // replacing it. No question comes only when the game's own file was the one that failed and it
  // was empty.
  if (!expected[game].empty()) Answer(IDYES);
  ExpectFinished();
  EXPECT_EQ(folder.Get(game), L"new\r\n");
  // The first attempt may have turned a new game into a known one, so the name may end up in
  // either list, but exactly once.
  EXPECT_THAT(*folder.Get(mode.List()) + *folder.Get(mode.ownList),
              testing::AnyOf(L"Quake\r\nDoom\r\nPortal\r\n", L"Quake\r\nPortal\r\nDoom\r\n"));
  EXPECT_TRUE(Form1->List1.Contains(L"Doom"));
}

// Test names must be unique and made of letters, digits and underscores. A new game's codes with a
// main list locked against writing give NewCodes_ListUnwritable.
std::string Describe(const testing::TestParamInfo<FailingStore::ParamType>& info) {
  const auto [codes, hasText, failing, against] = info.param;
  constexpr std::array kFiles = {"GameFile", "List", "OwnList", "Counter"};
  return std::string(hasText ? "Known" : "New") + (codes ? "Codes_" : "Walkthrough_") +
         kFiles.at(static_cast<std::size_t>(failing)) +
         (against == Lock::kEverything ? "Unreadable" : "Unwritable");
}

// Gives 2 * 2 * 4 * 2 = 32 tests.
INSTANTIATE_TEST_SUITE_P(Editor, FailingStore,
                         testing::Combine(testing::Bool(), testing::Bool(),
                                          testing::Values(Failing::kGameFile, Failing::kList,
                                                          Failing::kOwnList, Failing::kCounter),
                                          testing::Values(Lock::kEverything, Lock::kWriting)),
                         Describe);

}  // namespace
