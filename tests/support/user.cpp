/*
 * Plays the user for a program that runs in the test's own thread, as a second fiber. Launch
 * stores the program, and Settle hands it the thread until a timer tick in its message loop hands
 * it back, which happens once its waiting messages are done. Clicks, keys and commands are queued
 * first and take effect in the Settle that follows. WaitUntil repeats that exchange until a
 * condition holds, so whatever the test waits for can go on happening meanwhile.
 */
#include "support/user.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

namespace {

void* testFiber = nullptr;
void* programFiber = nullptr;
// Also tells whether a program is running: it is empty before the first launch and after each end.
std::function<void()> runningProgram;
std::function<void()> nextAction;

// Windows hands out a timer's tick only when no other message is waiting.
void CALLBACK GiveTestItsTurn(HWND /*window*/, UINT /*id*/, UINT_PTR /*timer*/, DWORD /*time*/) {
  SwitchToFiber(testFiber);
  // Emptied before the call, so an action that opens a dialog with its own message loop is not
  // started again by the ticks there.
  if (nextAction) std::exchange(nextAction, nullptr)();
}

void CALLBACK RunPrograms(void* /*unused*/) {
  // Never returns, since a fiber function that returns ends its thread. The next Launch resumes
  // the loop after the last switch.
  for (;;) {
    const UINT_PTR turns = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, GiveTestItsTurn);
    runningProgram();
    KillTimer(nullptr, turns);
    // Cleared before the switch, so the test finds IsRunning false as soon as it has the thread
    // again.
    runningProgram = nullptr;
    SwitchToFiber(testFiber);
  }
}

BOOL CALLBACK Collect(HWND window, LPARAM windows) {
  reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
  return TRUE;
}

std::vector<HWND> VisibleWindows() {
  std::vector<HWND> windows;
  // Covers the whole desktop, so visible windows of other processes are listed too.
  EnumWindows(Collect, reinterpret_cast<LPARAM>(&windows));
  std::erase_if(windows, [](HWND window) { return !IsWindowVisible(window); });
  return windows;
}

std::wstring AnswerBox(const std::wstring& title, int button) {
  HWND box = WaitForWindow(title);
  std::wstring text;
  // The text is gathered before the button is pressed, as the box is gone afterwards.
  for (HWND control : ControlsOf(box)) {
    if (ClassOf(control) == L"Static") text += TextOf(control);
  }
  PostMessageW(box, WM_COMMAND, button, 0);
  // Until the box is gone, a search for the next one with the same title could find this one.
  WaitUntil([&] { return !IsWindow(box); });
  return text;
}

}  // namespace

void Launch(std::function<void()> program) {
  if (!testFiber) {
    testFiber = ConvertThreadToFiber(nullptr);
    programFiber = CreateFiber(0, RunPrograms, nullptr);
  }
  // Replaces the stored program, so the previous one must have ended.
  runningProgram = std::move(program);
  Settle();
}

bool IsRunning() { return runningProgram != nullptr; }

void Perform(std::function<void()> action) {
  // The waiting tick handler picks the action up as soon as Settle switches over, so it runs
  // inside the program's own loop.
  nextAction = std::move(action);
  Settle();
}

void Settle() {
  if (IsRunning()) {
    SwitchToFiber(programFiber);
  } else {
    Sleep(1);  // another process needs only the processor
  }
}

void WaitUntil(const std::function<bool()>& condition, const std::string& where) {
  const ULONGLONG deadline = GetTickCount64() + 30'000;
  // Tested before the first turn, so a condition that already holds returns at once without
  // letting the program run.
  while (!condition()) {
    if (GetTickCount64() > deadline) {
      throw std::runtime_error("waited in vain at " + where + ", seeing " +
                               testing::PrintToString(ShownWindows()));
    }
    Settle();
  }
}

std::wstring TextOf(HWND window) {
  // The terminating zero lands just past the last character, where the string keeps its own. The
  // length asked for may be too large, so the count really copied decides.
  std::wstring text(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0), L'\0');
  text.resize(
      SendMessageW(window, WM_GETTEXT, text.size() + 1, reinterpret_cast<LPARAM>(text.data())));
  return text;
}

std::wstring ClassOf(HWND window) {
  std::array<wchar_t, 64> name{};
  GetClassNameW(window, name.data(), name.size());
  return name.data();
}

Texts ItemsOf(HWND list) {
  Texts items(SendMessageW(list, LB_GETCOUNT, 0, 0));
  for (std::size_t i = 0; i < items.size(); ++i) {
    items[i].resize(SendMessageW(list, LB_GETTEXTLEN, i, 0));
    SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(items[i].data()));
  }
  return items;
}

std::vector<HWND> ControlsOf(HWND window) {
  std::vector<HWND> controls;
  EnumChildWindows(window, Collect, reinterpret_cast<LPARAM>(&controls));
  return controls;
}

Texts ShownWindows() {
  Texts captions;
  for (HWND window : VisibleWindows()) captions.push_back(TextOf(window));
  // Windows are enumerated from front to back, so sorting lets tests compare with a fixed list.
  std::ranges::sort(captions);
  return captions;
}

HWND WaitForWindow(const std::wstring& caption, const std::string& where) {
  HWND found = nullptr;
  WaitUntil(
      [&] {
        for (HWND window : VisibleWindows()) {
          if (TextOf(window) == caption) found = window;
        }
        return found != nullptr;
      },
      where);
  return found;
}

void Click(HWND control) {
  const LPARAM place = MAKELPARAM(5, 5);
  // Both messages are queued before the program gets its turn, and the point must lie inside the
  // control.
  PostMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, place);
  PostMessageW(control, WM_LBUTTONUP, 0, place);
  Settle();
}

void Close(HWND window) {
  PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
  Settle();
}

void Type(HWND box, const std::wstring& text) {
  // With the old text selected, the first character replaces it. An empty text types nothing, so
  // the selection is cleared instead.
  SendMessageW(box, EM_SETSEL, 0, -1);
  if (text.empty()) SendMessageW(box, WM_CLEAR, 0, 0);
  for (const wchar_t character : text) SendMessageW(box, WM_CHAR, character, 0);
}

void Press(BYTE key, BYTE modifier) {
  if (modifier != 0) keybd_event(modifier, 0, 0, 0);
  // Goes to whatever window has the focus, so the test must set that first.
  keybd_event(key, 0, 0, 0);
  keybd_event(key, 0, KEYEVENTF_KEYUP, 0);
  if (modifier != 0) keybd_event(modifier, 0, KEYEVENTF_KEYUP, 0);
  Settle();
}

void CopyToClipboard(const std::wstring& text) {
  // GHND fills the block with zeros, which supplies the terminator that copy leaves out.
  HGLOBAL memory = GlobalAlloc(GHND, (text.size() + 1) * sizeof(wchar_t));
  text.copy(static_cast<wchar_t*>(GlobalLock(memory)), text.size());
  GlobalUnlock(memory);
  WaitUntil([] { return OpenClipboard(nullptr); });
  EmptyClipboard();
  // From here on the system owns the memory, so it is not freed.
  ASSERT_TRUE(SetClipboardData(CF_UNICODETEXT, memory));
  CloseClipboard();
}

std::wstring Answer(int button) { return AnswerBox(L"Вопрос", button); }

std::wstring DismissError() { return AnswerBox(L"Ошибка", IDOK); }
