// The one thread's event loop, which also owns the loaded windows.
#pragma once

#include <functional>
#include <memory>

#include "app/toolkit/widget.h"

namespace ui {

class Window;

// Calls `start`, then handles events until the program is ended or no window is shown any more.
void Run(const Event& start);

// Every window goes without its Unload, every modal wait returns, and no further handler runs.
// The handlers that are running return as usual.
void EndProgram();
bool HasProgramEnded();

// The rest is for the toolkit itself.

// Takes a new window over and runs its Load.
void Adopt(const std::shared_ptr<Window>& window);

void HandleEventsWhile(const std::function<bool()>& condition);

// Has the loop look at the windows again, also when no event is due.
void WakeEventLoop();

// While it is the latest of its kind, only `window` takes input; with null, none does.
class ModalWait {
 public:
  explicit ModalWait(const Window* window);
  ModalWait(const ModalWait&) = delete;
  ModalWait& operator=(const ModalWait&) = delete;
  ~ModalWait();

  // Gives the input back ahead of time.
  static void Release(const Window* window);

 private:
  static void EnableWindows();

  const Window* window_;
};

}  // namespace ui
