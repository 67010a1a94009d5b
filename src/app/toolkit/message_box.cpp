#include "app/toolkit/message_box.h"

#include "app/toolkit/event_loop.h"
#include "app/toolkit/native.h"

namespace ui {
namespace {

int ShowMessageBox(const std::wstring& title, const std::wstring& text, UINT style) {
  if (HasProgramEnded()) return IDCANCEL;
  HWND owner = GetActiveWindow();
  const ModalWait wait(nullptr);
  // The box disables its owner itself, and hands the activation back only to an owner it disabled.
  EnableWindow(owner, TRUE);
  const int answer = MessageBoxW(owner, VisiblePart(text).c_str(), title.c_str(), style);
  return HasProgramEnded() ? IDCANCEL : answer;
}

}  // namespace

bool AskYesNo(const std::wstring& title, const std::wstring& question) {
  return ShowMessageBox(title, question, MB_YESNO | MB_ICONINFORMATION) == IDYES;
}

void ShowError(const std::wstring& title, const std::wstring& text) {
  ShowMessageBox(title, text, MB_OK | MB_ICONERROR);
}

}  // namespace ui
