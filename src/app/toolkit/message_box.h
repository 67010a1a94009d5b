// Message boxes. While one is up no window takes input, and timers go on.
#pragma once

#include <string>

namespace ui {

// Yes is the default button. A program that ends meanwhile gets No.
[[nodiscard]] bool AskYesNo(const std::wstring& title, const std::wstring& question);

void ShowError(const std::wstring& title, const std::wstring& text);

}  // namespace ui
