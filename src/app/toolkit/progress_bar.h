#pragma once

#include "app/toolkit/control.h"

namespace ui {

class ProgressBar : public Control {
 public:
  ProgressBar(Parent parent, const Rect& place, float max);

  static constexpr float Min() { return 0; }
  float Max() const { return max_; }
  float Value() const { return value_; }

  // Refuses a maximum that is not above Min. A Value above the new maximum comes down to it.
  [[nodiscard]] bool SetMax(float max);
  // Refuses a value outside Min to Max.
  [[nodiscard]] bool SetValue(float value);

  void Reset() { Update(Min()); }
  void Fill() { Update(max_); }

 private:
  void Update(float value);

  float max_;
  float value_ = Min();
};

}  // namespace ui
