#pragma once

#include <string>

#include "app/toolkit/control.h"

namespace ui {

struct LabelOptions {
  Look look;
  Align align = Align::kLeft;
  bool border = false;
  bool visible = true;
};

// A text that wraps within its place, and is set a little smaller if that makes it fit.
class Label : public Control {
 public:
  Label(Parent parent, const Rect& place, const std::wstring& caption = {},
        const LabelOptions& options = {});

  const std::wstring& Caption() const { return caption_; }
  void SetCaption(const std::wstring& caption);

  std::optional<Color> ForeColor() const { return look().foreColor; }
  void SetForeColor(Color color);
  bool FontUnderline() const { return look().font.underline; }
  void SetFontUnderline(bool underline);

  Event onClick;

 private:
  std::intptr_t Handle(const Message& message) override;
  void HandleNotification(unsigned code) override;
  double PointsToFit(const std::wstring& text) const;

  double points_;  // the font's size as designed
  std::wstring caption_;
};

}  // namespace ui
