/*
 * Handles the thread's messages and owns the loaded windows. Run is the outer loop;
 * HandleEventsWhile runs inside a handler and reads the same queue, so it leaves closed windows
 * for Run to drop. Modal waits form a list whose last entry decides which window is enabled.
 */
#include "app/toolkit/event_loop.h"

#include <algorithm>
#include <vector>

#include "app/toolkit/native.h"
#include "app/toolkit/window.h"

namespace ui {
namespace {

std::vector<std::shared_ptr<Window>> windows;
std::vector<const ModalWait*> modalWaits;
bool ended = false;

// False when the program is to end.
bool HandleNextEvent() {
  MSG message{};
  if (GetMessageW(&message, nullptr, 0, 0) <= 0) return false;
  TranslateMessage(&message);
  DispatchMessageW(&message);
  return true;
}

}  // namespace

void Run(const Event& start) {
  ended = false;
  start();
  do {
    // Only here is no handler running, so only here may a window be destroyed.
    std::erase_if(windows, [](const auto& window) { return !window->IsLoaded(); });
    // Must come before the next wait for a message, since with no window shown there may be none
    // to end the loop.
    if (!ended && std::ranges::none_of(windows, &Window::IsShown)) EndProgram();
  } while (HandleNextEvent());
  ended = true;
  windows.clear();
}

void EndProgram() {
  ended = true;
  for (const auto& window : windows) window->Hide();
  PostQuitMessage(0);  // also ends the loop inside a message box
}

bool HasProgramEnded() { return ended; }

void Adopt(const std::shared_ptr<Window>& window) {
  windows.push_back(window);
  // A window that is loaded during a modal wait must not take input past it.
  if (!modalWaits.empty()) EnableWindow(window->hWnd(), FALSE);
  window->Load();
}

void HandleEventsWhile(const std::function<bool()>& condition) {
  while (condition()) {
    // Reading the quit message uses it up, so EndProgram posts another for the loop outside. The
    // condition must also turn false once the program has ended.
    if (!HandleNextEvent()) EndProgram();
  }
}

void WakeEventLoop() { PostMessageW(nullptr, WM_NULL, 0, 0); }

ModalWait::ModalWait(const Window* window) : window_(window) {
  modalWaits.push_back(this);
  EnableWindows();
}

ModalWait::~ModalWait() {
  // Release may have removed this wait already; then there is nothing left to update.
  if (std::erase(modalWaits, this) > 0) EnableWindows();
}

void ModalWait::Release(const Window* window) {
  const auto isForWindow = [window](const ModalWait* wait) { return wait->window_ == window; };
  if (std::erase_if(modalWaits, isForWindow) > 0) EnableWindows();
}

void ModalWait::EnableWindows() {
  for (const auto& window : windows) {
    EnableWindow(window->hWnd(), modalWaits.empty() || modalWaits.back()->window_ == window.get());
  }
}

}  // namespace ui
