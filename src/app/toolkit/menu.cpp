#include "app/toolkit/menu.h"

#include <algorithm>

#include "app/toolkit/native.h"

namespace ui {

void Menu::Attach(HWND window, const std::vector<MenuItem>& items) {
  HMENU bar = CreateMenu();
  Append(bar, items);
  SetMenu(window, bar);
}

void Menu::Append(void* menu, const std::vector<MenuItem>& items) {
  auto* const parent = static_cast<HMENU>(menu);
  for (const MenuItem& item : items) {
    const std::wstring caption = WithLiteralAmpersands(item.caption);
    if (item.caption == L"-") {
      AppendMenuW(parent, MF_SEPARATOR, 0, nullptr);
    } else if (item.items.empty()) {
      commands_.push_back(item);
      AppendMenuW(parent, MF_STRING, commands_.size(), caption.c_str());
    } else {
      HMENU dropDown = CreatePopupMenu();
      Append(dropDown, item.items);
      AppendMenuW(parent, MF_POPUP, reinterpret_cast<UINT_PTR>(dropDown), caption.c_str());
    }
  }
}

std::optional<unsigned> Menu::CommandOf(const std::wstring& name) const {
  const auto item = std::ranges::find(commands_, name, &MenuItem::name);
  if (item == commands_.end()) return std::nullopt;
  return static_cast<unsigned>(item - commands_.begin() + 1);
}

Event Menu::Action(unsigned command) const {
  return command >= 1 && command <= commands_.size() ? commands_[command - 1].action : nullptr;
}

}  // namespace ui
