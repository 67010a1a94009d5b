#include "app/toolkit/timer.h"

#include <map>

#include "app/toolkit/event_loop.h"
#include "app/toolkit/native.h"
#include "app/toolkit/window.h"

namespace ui {
namespace {

// A tick can still be in the queue when its timer is gone, so it is looked up here.
std::map<UINT_PTR, Timer*> running;

}  // namespace

void Timer::SetInterval(int interval) {
  if (id_ != 0) {
    KillTimer(nullptr, id_);
    running.erase(id_);
    id_ = 0;
  }
  interval_ = interval;
  if (interval <= 0) return;
  id_ = SetTimer(nullptr, 0, interval, [](HWND, UINT, UINT_PTR id, DWORD) {
    if (const auto timer = running.find(id); timer != running.end()) timer->second->Tick();
  });
  running[id_] = this;
}

void Timer::Tick() {
  const bool alive = window_ ? window_->IsAlive() : !HasProgramEnded();
  if (!alive || ticking_ || !onTimer) return;
  ticking_ = true;
  onTimer();
  ticking_ = false;
}

}  // namespace ui
