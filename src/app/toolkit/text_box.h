#pragma once

#include <string>

#include "app/toolkit/control.h"

namespace ui {

struct TextBoxOptions {
  Look look;
  Align align = Align::kLeft;
  bool multiLine = false;  // shows line breaks and wraps long lines
  bool locked = false;     // read-only to the user
  bool scrollBar = false;
  bool border = true;
};

// A text of any length.
class TextBox : public Control {
 public:
  TextBox(Parent parent, const Rect& place, const std::wstring& text = {},
          const TextBoxOptions& options = {});

  std::wstring Text() const;
  // A locked box breaks the long lines of a very long text into rows.
  void SetText(const std::wstring& text);

  Event onChange;

 private:
  std::intptr_t Handle(const Message& message) override;
  void HandleNotification(unsigned code) override;

  std::wstring WithLongLinesWrapped(std::wstring_view text) const;
  void PasteAsOneLine();
  void ScrollByWheel(int turn);

  TextBoxOptions options_;
  int unusedTurn_ = 0;  // a fine wheel reports less than a line at a time
};

}  // namespace ui
