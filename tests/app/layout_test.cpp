/*
 * Measures real windows against expected layouts: client size, starting focus, captions that fit
 * their controls, and the place and stacking of the main window. Sizes are written in twips and
 * pass through Pixels, so one table serves for whatever DPI the environment announces.
 */
#include <cstdlib>

#include "browser/main_window.h"
#include "browser/walkthrough_window.h"
#include "editor/editor_window.h"
#include "info/about_window.h"
#include "info/add_ons_window.h"
#include "info/announcements_window.h"
#include "info/contributors_window.h"
#include "info/downloads_window.h"
#include "info/whats_new_window.h"
#include "startup/agreement_window.h"
#include "startup/loading_window.h"
#include "support/program_test.h"

namespace {

using Layout = ProgramTest;

// A twip is 1/1440 inch: at the default 96 DPI, 10035 twips become 10035 * 96 / 1440 = 669 pixels.
// MulDiv rounds to the nearest pixel instead of cutting off.
int Pixels(int twips) {
  const char* const dpi = std::getenv("EXPECTED_DPI");
  return MulDiv(twips, dpi ? std::stoi(dpi) : 96, 1440);
}

void ExpectWholeText(HWND control) {
  const std::wstring text = TextOf(control);
  RECT room{};
  GetClientRect(control, &room);
  // An edit control draws its text in a formatting rectangle inside the client area, so that is
  // the room that counts.
  if (ClassOf(control) == L"Edit") {
    SendMessageW(control, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&room));
  }
  HDC dc = GetDC(control);
  SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
  RECT needed = room;
  // DT_CALCRECT draws nothing and only resizes the rectangle. Wrapped text keeps its width and
  // grows downwards, while a button's single line grows to the right, hence the check of both
  // edges.
  DrawTextW(dc, text.c_str(), -1, &needed,
            DT_CALCRECT | DT_NOPREFIX | (ClassOf(control) == L"Button" ? 0 : DT_WORDBREAK));
  ReleaseDC(control, dc);
  EXPECT_TRUE(text.empty() || (needed.right <= room.right && needed.bottom <= room.bottom))
      << testing::PrintToString(text);
}

TEST_F(Layout, GivesEveryWindowItsSizeItsFocusAndWholeCaptions) {
  Start();
  Form5->List1.SetListIndex(2);  // the longest title and description
  Form12->List1.SetListIndex(0);
  Form8->OpenForWalkthrough();

  struct Case {
    ui::Window& window;
    ui::Size client;
    const ui::Widget& focus;
  };
  const std::vector<Case> cases = {
      {*Form1, {10035, 8415}, Form1->Text1},   {*Form2, {10170, 7875}, Form2->List1},
      {*Form3, {5850, 3900}, Form3->Command2}, {*Form4, {8775, 3210}, Form4->Command1},
      {*Form5, {7440, 3945}, Form5->List1},    {*Form7, {5415, 2490}, *Form7},
      {*Form8, {5685, 4005}, Form8->Text1},    {*Form9, {6495, 4935}, Form9->Command1},
      {*Form10, {7650, 6600}, Form10->List1},  {*Form11, {7215, 5805}, Form11->Text1},
      {*Form12, {8235, 3930}, Form12->List1},
  };
  for (const auto& [window, size, focus] : cases) {
    // The widths in the table all differ, so the width alone tells which window failed.
    SCOPED_TRACE(size.width);
    window.Show();
    Settle();
    RECT client{};
    GetClientRect(window.hWnd(), &client);
    EXPECT_EQ(client.right, Pixels(size.width));
    EXPECT_EQ(client.bottom, Pixels(size.height));
    EXPECT_EQ(GetForegroundWindow(), window.hWnd());
    EXPECT_EQ(GetFocus(), focus.hWnd());
    for (HWND control : ControlsOf(window.hWnd())) ExpectWholeText(control);
  }
}

TEST_F(Layout, PutsTheMainWindowInItsPlaceWithTheTitlePanelOverTheDisplay) {
  Start();
  POINT origin{};
  ClientToScreen(Form1->hWnd(), &origin);
  EXPECT_EQ(origin.x, Pixels(1995));
  EXPECT_EQ(origin.y, Pixels(1500));

  // The point is in client coordinates, and the topmost child there is returned, so this fails if
  // the display covers the panel.
  const POINT inTitle{Pixels(6000), Pixels(2600)};
  EXPECT_EQ(ChildWindowFromPoint(Form1->hWnd(), inTitle), Form1->T3.hWnd());
  for (const ui::Control* next :
       std::vector<ui::Control*>{&Form1->List1, &Form1->Text2, &Form1->T3}) {
    Press(VK_TAB);
    EXPECT_TRUE(HasFocus(*next));
  }
}

}  // namespace
