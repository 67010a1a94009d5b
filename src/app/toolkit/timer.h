#pragma once

#include <cstdint>

#include "app/toolkit/widget.h"

namespace ui {

class Window;

class Timer {
 public:
  Timer() = default;
  // This one ticks no more once its window has been closed.
  explicit Timer(const Window& window) : window_(&window) {}
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  ~Timer() { SetInterval(0); }

  int Interval() const { return interval_; }
  // In milliseconds. Starts or restarts the timer; 0 stops it.
  void SetInterval(int interval);

  // Not raised again while it still runs, as it does during a modal wait.
  Event onTimer;

 private:
  void Tick();

  const Window* window_ = nullptr;
  int interval_ = 0;
  std::uintptr_t id_ = 0;
  bool ticking_ = false;
};

}  // namespace ui
