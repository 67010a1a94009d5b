/*
 * Tries out the toolkit's controls on one Sample window, both through their methods and through
 * simulated mouse, keyboard and clipboard input. The fixture launches the window and points the
 * click handlers of the list and the button at one counter, so a test that reads it sees the
 * events of both.
 */
#include "support/program_test.h"

namespace {

class Sample : public ui::Window {
 public:
  Sample() : Window(L"Окно", {6000, 3000}) {}

  ui::TextBox line{*this, {0, 0, 3000, 300}};
  ui::TextBox page{*this, {0, 300, 3000, 900}, {}, {.multiLine = true, .locked = true}};
  ui::ListBox list{*this, {3000, 0, 3000, 1500}, {.sorted = true}};
  ui::Label label{*this, {0, 1500, 3000, 300}};
  ui::Button button{*this, {0, 1800, 3000, 300}, L"OK"};
  ui::ProgressBar bar{*this, {0, 2100, 3000, 300}, 92};
};

class Controls : public UiTest {
 protected:
  void SetUp() override {
    Launch([this] { ui::Run([this] { window->Show(); }); });
    window->list.onClick = window->button.onClick = [this] { ++clicks; };
  }

  ui::Instance<Sample> window;
  int clicks = 0;
};

TEST_F(Controls, ListSortsAsRussianAndKeepsItsSelection) {
  ui::ListBox& list = window->list;
  list.AddItems({L"Жук", L"ёж", L"doom", L"Ель", L"Diablo"});
  // The sorted list is now Diablo, doom, ёж, Ель, Жук, so index 2 is ёж. The later additions push
  // it to index 7, and the selection must move along without raising a second click.
  list.SetListIndex(2);
  list.AddItems({L"яма", L"Дом", L"", L"Еда", L"DUKE"});
  list.AddItem(L"Дом");
  EXPECT_EQ(ItemsOf(list), (Texts{L"", L"Diablo", L"doom", L"DUKE", L"Дом", L"Дом", L"Еда", L"ёж",
                                  L"Ель", L"Жук", L"яма"}));
  EXPECT_EQ(list.Text(), L"ёж");
  EXPECT_EQ(clicks, 1);
}

// Matching ignores case but not spaces: "doom " skips both Doom entries and stops at Doom II.
// Although ё sorts among the words with е, a search for е must not find Ёлка, and an empty prefix
// finds nothing.
TEST_F(Controls, ListFindsTheFirstItemWithAPrefix) {
  window->list.AddItems({L"[abc]", L"Doom", L"Doom", L"Doom II", L"Ёлка", L"Казаки"});
  const std::map<std::wstring, int> cases = {{L"dOO", 1}, {L"doom ", 3}, {L"кАЗ", 5},
                                             {L"ё", 4},   {L"е", -1},    {L"ab", -1},
                                             {L"", -1},   {L" d", -1},   {L"Казаки 2", -1}};
  for (const auto& [prefix, index] : cases) EXPECT_EQ(window->list.FindPrefix(prefix), index);
}

TEST_F(Controls, ListRaisesClickForEverySelectionAndNothingElse) {
  ui::ListBox& list = window->list;
  Click(list);
  list.AddItems({L"a", L"b"});
  EXPECT_EQ(clicks, 0);

  Click(list);
  Press(VK_DOWN);
  EXPECT_EQ(list.Text(), L"b");
  list.SetListIndex(1);
  list.SetListIndex(ui::ListBox::kNone);
  EXPECT_EQ(list.Text(), L"");
  list.Clear();
  EXPECT_EQ(clicks, 4);
}

TEST_F(Controls, ListHoldsMoreThanSixteenBitsCanCount) {
  Texts names;
  // This makes 70,000 names, more than the 65,536 values of 16 bits. All have six digits, so
  // sorting as text equals sorting as numbers, and 170000 moves from first to last, index 69,999.
  for (int number = 170'000; number > 100'000; --number) names.push_back(std::to_wstring(number));
  window->list.AddItems(names);
  window->list.SetListIndex(window->list.FindPrefix(L"17"));
  EXPECT_EQ(window->list.ListIndex(), 69'999);
  EXPECT_EQ(window->list.Text(), L"170000");
}

TEST_F(Controls, SingleLineBoxTakesAWholePasteAsOneLine) {
  const std::wstring tail(100'000, L'ж');
  // Each line break becomes one space: \r\n gives one, \n gives one, and \r\r\n counts as two
  // breaks. The tail is longer than an edit control's default text limit of 32,767 characters.
  CopyToClipboard(L"a\r\nb\nc\r\r\n" + tail);
  for (const auto& [key, modifier] : {std::pair('V', VK_CONTROL), {VK_INSERT, VK_SHIFT}}) {
    window->line.SetText({});
    Press(key, modifier);
    Press(VK_RETURN);
    SendMessageW(window->line.hWnd(), WM_CHAR, L'!', 0);
    // A plain comparison keeps a failure from printing 100,000 characters. The final mark shows
    // that Enter added nothing and that there is still room to type.
    EXPECT_TRUE(window->line.Text() == L"a b c  " + tail + L'!');
  }
}

TEST_F(Controls, LockedBoxScrollsByWheelAndKeysAndTakesNoTyping) {
  std::wstring text;
  for (int line = 0; line < 50; ++line) text += L"line\r\n";
  ui::TextBox& page = window->page;
  page.SetText(text);
  const auto top = [&] { return SendMessageW(page.hWnd(), EM_GETFIRSTVISIBLELINE, 0, 0); };

  // A negative delta turns the wheel towards the user, and one notch is expected to move three
  // lines.
  SendMessageW(page.hWnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);
  EXPECT_EQ(top(), 3);
  page.Focus();
  Press(VK_END, VK_CONTROL);
  EXPECT_GT(top(), 40);
  Press('A');
  EXPECT_EQ(page.Text(), text);

  // Setting even the same text again must bring the view back to the top.
  page.SetText(text);
  EXPECT_EQ(top(), 0);
}

TEST_F(Controls, LabelDrawsAnAmpersand) {
  const auto inkedWidth = [&](const std::wstring& caption) {
    window->label.SetCaption(caption);
    Settle();
    HDC dc = GetDC(window->label.hWnd());
    int width = 0;
    // Finds the rightmost pixel in row 7 that is not background; it does not count pixels. If the
    // ampersand were taken as a shortcut mark it would not be drawn, and both captions would end
    // at about the same place.
    for (int x = 0; x < 150; ++x) {
      if (GetPixel(dc, x, 7) != GetSysColor(COLOR_BTNFACE)) width = x;
    }
    ReleaseDC(window->label.hWnd(), dc);
    return width;
  };
  EXPECT_GT(inkedWidth(L"Sam & Max"), inkedWidth(L"Sam  Max"));
}

TEST_F(Controls, ButtonAnswersMouseSpaceAndEnterUnlessDisabled) {
  Click(window->button);
  Press(VK_SPACE);
  Press(VK_RETURN);
  window->button.SetEnabled(false);
  Click(window->button);
  EXPECT_EQ(clicks, 3);
}

TEST_F(Controls, ProgressBarRefusesWhatIsOutOfRange) {
  ui::ProgressBar& bar = window->bar;
  EXPECT_TRUE(bar.SetValue(92));
  // The chain goes on only while each call returns false, so all four are tried unless one is
  // wrongly accepted. The checks below show that refused values changed nothing.
  EXPECT_FALSE(bar.SetValue(93) || bar.SetValue(-1) || bar.SetMax(0) || bar.SetMax(-5));
  EXPECT_EQ(bar.Value(), 92);
  EXPECT_EQ(bar.Max(), 92);
  // Lowering the maximum below the current value pulls the value down with it, from 92 to 3.
  EXPECT_TRUE(bar.SetMax(3));
  EXPECT_EQ(bar.Value(), 3);
}

}  // namespace
