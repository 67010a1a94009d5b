/*
 * Follows toolkit windows through loading, focus, modal waits, closing and the end of the program.
 * Two instances of Sample report to the same load and unload counters. Using an instance loads its
 * window if needed, so tests that must look at a closed window keep its handle or a reference
 * beforehand.
 */
#include "app/toolkit/message_box.h"
#include "support/program_test.h"

namespace {

int loads = 0;
int unloads = 0;

class Sample : public ui::Window {
 public:
  Sample() : Window(L"Окно", {3000, 3000}) {}

  // Shares its top left corner with the first text box and is created before it, so the point 5,5
  // lies in both.
  ui::Label label{*this, {0, 0, 3000, 300}};
  ui::TextBox first{*this, {0, 0, 1500, 300}};
  ui::Button button{*this, {0, 600, 1500, 300}, L"OK"};
  ui::TextBox last{*this, {0, 1200, 1500, 600}, {}, {.multiLine = true}};
  ui::Timer timer{*this};

 private:
  void Load() override { ++loads; }
  void Unload() override { ++unloads; }
};

class Windows : public UiTest {
 protected:
  void SetUp() override {
    // The counters are globals that outlive a fixture, and launching already loads the first
    // window, so they are cleared before it.
    loads = unloads = 0;
    Launch([this] { ui::Run([this] { one->Show(); }); });
  }

  ui::Instance<Sample> one;
  ui::Instance<Sample> other;
};

TEST_F(Windows, LoadOnFirstUseAndAgainAfterClosing) {
  other->first.SetText(L"kept");
  EXPECT_EQ(loads, 2);
  EXPECT_FALSE(IsWindowVisible(other->hWnd()));

  other->Show();
  other->Hide();
  other->Show();
  EXPECT_EQ(other->first.Text(), L"kept");

  // Going through the instance after closing would load a new window, so the old handle is saved
  // here.
  HWND closed = other->hWnd();
  Close(*other);
  EXPECT_EQ(unloads, 1);
  EXPECT_FALSE(IsWindow(closed));
  // This access itself loads the window afresh, which gives the empty text and the third load.
  EXPECT_EQ(other->first.Text(), L"");
  EXPECT_EQ(loads, 3);
}

TEST_F(Windows, TabThroughWhatCanTakeTheFocusAndRememberIt) {
  EXPECT_TRUE(HasFocus(one->first));
  Press(VK_TAB, VK_SHIFT);
  EXPECT_TRUE(HasFocus(one->last));
  Press(VK_TAB);
  Press(VK_TAB);
  EXPECT_TRUE(HasFocus(one->button));
  // Tab moved on from the multi-line box instead of being typed into it.
  EXPECT_EQ(one->last.Text(), L"");

  other->Show();
  EXPECT_TRUE(HasFocus(other->first));
  one->Show();
  EXPECT_TRUE(HasFocus(one->button));

  // A control that is disabled or hidden while it has the focus passes it to the next one that can
  // take it, wrapping from the last to the first.
  one->button.SetEnabled(false);
  EXPECT_TRUE(HasFocus(one->last));
  Press(VK_ESCAPE);
  one->last.SetVisible(false);
  EXPECT_TRUE(HasFocus(one->first));
}

TEST_F(Windows, PutBoxesOverLabels) {
  EXPECT_EQ(ChildWindowFromPoint(one->hWnd(), {5, 5}), one->first.hWnd());
}

TEST_F(Windows, WaitModallyWhileTimersGoOnWithoutReentering) {
  int entries = 0;
  int returns = 0;
  int ticks = 0;
  one->timer.onTimer = [&] {
    ++entries;
    other->ShowModal();
    // Stopped before the handler returns, or the next tick would open the modal window again.
    one->timer.SetInterval(0);
    ++returns;
  };
  other->timer.onTimer = [&] { ++ticks; };
  one->timer.SetInterval(1);
  other->timer.SetInterval(1);

  WaitUntil([&] { return ticks > 5; });
  EXPECT_EQ(entries, 1);
  EXPECT_EQ(returns, 0);
  EXPECT_FALSE(IsWindowEnabled(one->hWnd()));
  EXPECT_TRUE(HasFocus(other->first));

  other->Hide();
  WaitUntil([&] { return returns == 1; });
  EXPECT_TRUE(IsWindowEnabled(one->hWnd()));
  EXPECT_TRUE(HasFocus(one->first));
}

TEST_F(Windows, OutliveTheirRunningHandlersWhenClosed) {
  other->Show();
  // Taken while the window is loaded, because the handler and the checks below must reach this
  // very window after the instance has let go of it.
  Sample& closing = *other;
  HWND handle = closing.hWnd();
  std::wstring seen;
  int ticks = 0;
  closing.first.SetText(L"still here");
  closing.timer.onTimer = [&] {
    ++ticks;
    one->ShowModal();
    seen = closing.first.Text();
    one->Show();
  };
  closing.timer.SetInterval(1);
  WaitUntil([&] { return ticks == 1; });

  // The timer handler is still waiting in ShowModal at this point. The instance drops the window
  // at once, but the native window has to last until that handler has returned.
  SendMessageW(handle, WM_CLOSE, 0, 0);
  Settle();
  EXPECT_FALSE(other.IsLoaded());
  EXPECT_TRUE(IsWindow(handle));

  one->Hide();
  WaitUntil([&] { return !IsWindow(handle); });
  EXPECT_EQ(seen, L"still here");
  EXPECT_EQ(ticks, 1);
}

TEST_F(Windows, AllGoWhenTheProgramEndsInsideNestedWaits) {
  std::optional<bool> answer;
  Perform([&] {
    other->ShowModal();
    // Reached only when the program is ending and ShowModal gives up its wait; showing a window
    // then must bring nothing up.
    one->Show();
    EXPECT_EQ(ShownWindows(), Texts{});
  });
  Perform([&] { answer = ui::AskYesNo(L"Вопрос", L"?"); });
  WaitForWindow(L"Вопрос");
  EXPECT_FALSE(IsWindowEnabled(one->hWnd()) || IsWindowEnabled(other->hWnd()));

  Stop();
  // An ended question counts as No. The optional tells that apart from a question that never
  // returned.
  EXPECT_EQ(answer, false);
  EXPECT_EQ(unloads, 0);
}

}  // namespace
