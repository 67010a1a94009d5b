// What a user sees and does, by way of native windows: in this process or in another one.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "support/files.h"

// Runs a program beside the test, on the same thread. The two take turns: the test goes on
// whenever the program is idle, also in a modal wait, and can then look straight at its windows.
void Launch(std::function<void()> program);
bool IsRunning();
// Has the program itself do something, which may then wait.
void Perform(std::function<void()> action);

// Lets the program deal with all that is waiting for it.
void Settle();

// As a default argument, this gives the place of the call.
inline std::string Here(const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
  return file + (':' + std::to_string(line));
}

// Throws when the condition does not come true.
void WaitUntil(const std::function<bool()>& condition, const std::string& where = Here());

std::wstring TextOf(HWND window);
std::wstring ClassOf(HWND window);
Texts ItemsOf(HWND list);
std::vector<HWND> ControlsOf(HWND window);  // front to back, those in frames included
Texts ShownWindows();                       // their captions, sorted
HWND WaitForWindow(const std::wstring& caption, const std::string& where = Here());

void Click(HWND control);
void Close(HWND window);
void Type(HWND box, const std::wstring& text);  // over all that it holds
void Press(BYTE key, BYTE modifier = 0);        // goes where the focus is
void CopyToClipboard(const std::wstring& text);

// Both wait for the message box, answer it, and give its text.
std::wstring Answer(int button);
std::wstring DismissError();
