/*
 * Opens the program's information windows as a user would and checks their captions, labels and
 * the addresses that reach the browser. The Downloads tests start the program first, then rewrite
 * the versions file and reopen Form9 for each case, while the Info tests start it themselves.
 * Clicks and menu commands are posted to window handles, so a form such as Form3 or Form2 can be
 * used without being on screen. ShownWindows gives the exact list of visible windows, so a window
 * too many fails a test just as a missing one does.
 */
#include <set>

#include "browser/main_window.h"
#include "browser/walkthrough_window.h"
#include "info/about_window.h"
#include "info/add_ons_window.h"
#include "info/announcements_window.h"
#include "info/downloads_window.h"
#include "info/whats_new_window.h"
#include "support/browser.h"
#include "support/program_test.h"

namespace {

using namespace std::string_literals;

class Downloads : public ProgramTest {
 protected:
  void SetUp() override { Start(); }

  // The file has to be in place before Form9 opens again, as the labels are compared right after.
  void OpenWith(const std::wstring& versions) {
    folder.Put(kVersions, versions);
    Reopen();
  }

  static void Reopen() {
    Close(*Form9);
    Click(Form3->Command1);
  }

  static Texts Versions() {
    return {TextOf(Form9->Label2), TextOf(Form9->Label4), TextOf(Form9->Label6)};
  }

  // Built with the fixture, so addresses logged by an earlier test are gone before the program
  // starts.
  const Browser browser;
};

TEST_F(Downloads, ShowsTheLinesThatThereAre) {
  // Labels without a line keep 1, 1 and 0. Lines past the third start over at the first label: of
  // five lines, 4 replaces 1 and 5 replaces 2, which leaves 4, 5, 3.
  const std::map<std::wstring, Texts> cases = {
      {L"", {L"1", L"1", L"0"}},
      {L"5\r\n9\r\n3", {L"5", L"9", L"3"}},
      {L"5\r\n", {L"5", L"1", L"0"}},
      {L"1\r\n2\r\n3\r\n4\r\n5\r\n", {L"4", L"5", L"3"}},
  };
  for (const auto& [file, versions] : cases) {
    OpenWith(file);
    EXPECT_EQ(Versions(), versions);
  }
  // Held until the test ends, so Form9 cannot read the file and shows the defaults. The window
  // list below proves that no error box came up.
  const Lock unreadable(folder / kVersions);
  Reopen();
  EXPECT_EQ(Versions(), (Texts{L"1", L"1", L"0"}));
  EXPECT_EQ(ShownWindows(), (Texts{L"Tricklore", L"Скачать"}));
}

TEST_F(Downloads, OpensEachNextVersionEvenInQuickSuccession) {
  // The blanks around 5 do not count. Each address carries the number plus one, so 5 asks for
  // tricklore6 and 9 for kod10.
  OpenWith(L" 5 \r\n9\r\n3\r\n");
  Click(Form9->Command1);
  Click(Form9->Command2);
  Click(Form9->Command3);
  // The order is left open because each address is logged by a process of its own.
  EXPECT_THAT(browser.WaitFor(3),
              testing::UnorderedElementsAre(L"https://tricklore.example/tricklore6.rar",
                                            L"https://tricklore.example/kod10.rar",
                                            L"https://tricklore.example/kod10.rar"));
  WaitUntil([&] { return !std::filesystem::exists(folder / L"url.url"); });
}

TEST_F(Downloads, NamesTheFileWhenAVersionIsNoNumber) {
  // The s suffix keeps the zero character inside the last text. A lone line feed does not end a
  // line, so the third text arrives whole and must be refused as a number.
  for (const std::wstring& version : {L""s, L"inf"s, L"1\nURL=file:x"s, L"1\0x"s}) {
    OpenWith(version + L"\r\n");
    Click(Form9->Command1);
    EXPECT_TRUE(Mentions(DismissError(), kVersions));
    EXPECT_EQ(folder.Get(L"url.url"), std::nullopt);
  }
  // Checked once after the loop, since the log gathers the addresses of the four rounds.
  EXPECT_EQ(browser.Opened(), Texts{});
}

using Info = ProgramTest;

TEST_F(Info, WindowsOpenFromBothMenuBars) {
  Start();
  const std::vector<std::tuple<ui::Window&, std::wstring, std::wstring>> cases = {
      {*Form1, L"spzspisok", L"Инфо. о доп. программах (редактированно от 10.03.2005)"},
      {*Form1, L"mnuПомощьЧто_нового", L"Что новго"},
      {*Form1, L"mnuПомощьОбъявления_и_предложения", L"Объявления/предложения"},
      {*Form1, L"mnuПомощьО_Tricklore", L"О разработчиках"},
      {*Form2, L"c_n", L"Что новго"},
      {*Form2, L"o_i_p", L"Объявления/предложения"},
      {*Form2, L"o_p3", L"О разработчиках"},
  };
  for (const auto& [window, item, caption] : cases) {
    Choose(window, item);
    // The second choice must not open a second window, which would put the caption into the list
    // twice.
    Choose(window, item);
    EXPECT_EQ(ShownWindows(), (Texts{L"Tricklore", caption}));
    Close(WaitForWindow(caption));
  }
}

TEST_F(Info, SiteLinkLightsUpUntilThePointerCrossesTheFrame) {
  Start();
  Form3->Show();
  const auto lookAfterMovingTo = [](int x, int y) {
    // Dividing by 15 gives client pixels, so 4500, 1440 becomes 300, 96.
    POINT at{x / 15, y / 15};
    ClientToScreen(Form3->hWnd(), &at);
    // Absolute moves count 65536 steps across the primary screen, not pixels: 300 on a screen 1200
    // wide becomes 16384.
    mouse_event(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE,
                MulDiv(at.x, 0x10000, GetSystemMetrics(SM_CXSCREEN)),
                MulDiv(at.y, 0x10000, GetSystemMetrics(SM_CYSCREEN)), 0, 0);
    Settle();
    return std::pair(Form3->Label7.ForeColor(), Form3->Label7.FontUnderline());
  };
  const std::pair lit(std::optional(ui::Color{0, 0, 255}), true);
  // The order of these moves matters. The first lights the link, the next three must leave it lit,
  // and only the last puts it out.
  EXPECT_EQ(lookAfterMovingTo(4500, 1440), lit);  // the link
  EXPECT_EQ(lookAfterMovingTo(4500, 1800), lit);  // a label
  EXPECT_EQ(lookAfterMovingTo(4500, 2900), lit);  // a button
  EXPECT_EQ(lookAfterMovingTo(60, 2000), lit);    // the tiles
  EXPECT_EQ(lookAfterMovingTo(1000, 3000), std::pair(std::optional(ui::kBlack), false));
}

TEST_F(Info, BackButtonShowsTheMainWindowBesideTheWalkthroughWindow) {
  Start();
  Choose(*Form1, L"mnuСервисПрохождение");
  Choose(*Form2, L"o_i_p");
  Click(Form4->Command1);
  EXPECT_EQ(ShownWindows(), (Texts{L"Tricklore", L"Прохождение"}));
}

TEST_F(Info, ListsDescribeWhatIsChosen) {
  Start();
  Form5->Show();
  EXPECT_EQ(TextOf(Form5->Label2) + TextOf(Form5->Label3), L"");
  std::set<std::wstring> descriptions;
  for (const std::wstring& title : ItemsOf(Form5->List1)) {
    // The first click selects the top row and gives the list the focus that the Down key needs in
    // later rounds.
    descriptions.empty() ? Click(Form5->List1) : Press(VK_DOWN);
    EXPECT_EQ(TextOf(Form5->Label2), title);
    descriptions.insert(TextOf(Form5->Label3));
  }
  // The set drops repeats, so two titles with the same description would make this fail.
  EXPECT_EQ(descriptions.size(), 6U);
  EXPECT_TRUE(TextOf(Form5->Label3).ends_with(L"базу участников!"));

  Form12->Show();
  EXPECT_EQ(TextOf(Form12->Text1), L"");
  Click(Form12->List1);
  EXPECT_TRUE(TextOf(Form12->Text1).starts_with(L"Мы начали"));
}

}  // namespace
