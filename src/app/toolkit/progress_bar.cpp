#include "app/toolkit/progress_bar.h"

#include <algorithm>

#include "app/toolkit/native.h"

#include <commctrl.h>

namespace ui {
namespace {

const wchar_t* NativeClass() {
  const INITCOMMONCONTROLSEX wanted{sizeof wanted, ICC_PROGRESS_CLASS};
  InitCommonControlsEx(&wanted);
  return PROGRESS_CLASSW;
}

}  // namespace

ProgressBar::ProgressBar(Parent parent, const Rect& place, float max)
    : Control(parent, place, {NativeClass(), PBS_SMOOTH}), max_(max) {}

bool ProgressBar::SetMax(float max) {
  if (!(max > Min())) return false;
  max_ = max;
  Update(std::min(value_, max_));
  return true;
}

bool ProgressBar::SetValue(float value) {
  if (!(value >= Min() && value <= max_)) return false;
  Update(value);
  return true;
}

void ProgressBar::Update(float value) {
  value_ = value;
  Send(PBM_SETPOS, static_cast<WPARAM>(value_ / max_ * 100));  // the native bar counts per cent
}

}  // namespace ui
