#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/toolkit/widget.h"

namespace ui {

struct MenuItem {
  std::wstring name;
  std::wstring caption;  // "-" makes a separator
  Event action;
  std::vector<MenuItem> items;  // these make a drop-down menu
};

// A window's menu bar. The native menu belongs to the native window.
class Menu {
 public:
  void Attach(HWND__* window, const std::vector<MenuItem>& items);

  // The number that Windows sends when the item is chosen.
  std::optional<unsigned> CommandOf(const std::wstring& name) const;
  Event Action(unsigned command) const;

 private:
  void Append(void* menu, const std::vector<MenuItem>& items);

  std::vector<MenuItem> commands_;  // command n is at index n - 1
};

}  // namespace ui
