// Fixtures for tests that run the toolkit, or the whole program, in the test's own process.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/forms.h"
#include "app/program.h"
#include "app/toolkit/toolkit.h"
#include "support/files.h"
#include "support/user.h"

// Relative to the test folder, to be joined with its slash operator.
inline const std::wstring kList = L"коды\\список.txt";
inline const std::wstring kOwnList = L"коды\\список ваших кодов.txt";
inline const std::wstring kCounter = L"коды\\свои.txt";
inline const std::wstring kVersions = L"версии.txt";
// Both markers lie inside the test folder, and Begin hands their paths to the program in place of
// the standard ones.
inline const std::wstring kSystemMarker = L"system\\cheat.txt";
inline const std::wstring kUserMarker = L"user\\cheat.txt";

inline std::wstring TextOf(const ui::Widget& widget) { return TextOf(widget.hWnd()); }
inline Texts ItemsOf(const ui::ListBox& list) { return ItemsOf(list.hWnd()); }
inline void Click(const ui::Control& control) { Click(control.hWnd()); }
inline void Close(const ui::Window& window) { Close(window.hWnd()); }
inline void Type(const ui::TextBox& box, const std::wstring& text) { Type(box.hWnd(), text); }
// GetFocus knows only the calling thread's windows, which is enough because test and program share
// one thread.
inline bool HasFocus(const ui::Control& control) { return GetFocus() == control.hWnd(); }

inline void Choose(const ui::Window& window, const std::wstring& menuItem) {
  // Posted, not sent, so the command runs in the program's own loop and may open a dialog without
  // blocking the test. An unknown item name throws.
  PostMessageW(window.hWnd(), WM_COMMAND, window.MenuBar().CommandOf(menuItem).value(), 0);
  Settle();
}

inline bool Mentions(const std::wstring& text, const std::wstring& part) {
  return text.find(part) != std::wstring::npos;
}

class UiTest : public testing::Test {
 protected:
  // Runs before the fixture's members are destroyed, so the program has ended when its folder is
  // removed.
  void TearDown() override { Stop(); }

  static void Stop() {
    if (IsRunning()) ui::EndProgram();
    WaitForEnd();
  }

  static void WaitForEnd() {
    WaitUntil([] { return !IsRunning(); });
  }
};

// The agreement has been given, unless a test empties the marker.
class ProgramTest : public UiTest {
 protected:
  // A single blank will do, since the marker only must not be empty.
  ProgramTest() { folder.Put(kSystemMarker, L" "); }

  void Begin() {
    Stop();
    // Capturing this is sound because Stop ends the program before the fixture goes.
    Launch([this] { RunProgram({folder.path(), folder / kSystemMarker, folder / kUserMarker}); });
  }

  void Start() {
    // Waits in vain if the agreement is due, and such tests call Begin instead.
    Begin();
    WaitForWindow(L"Tricklore");
  }

  TestFolder folder;
};
