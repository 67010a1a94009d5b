#pragma once

#include <string>
#include <vector>

#include "app/toolkit/control.h"

namespace ui {

struct ListBoxOptions {
  Look look;
  bool sorted = false;  // as Windows sorts Russian, letter case ignored
};

class ListBox : public Control {
 public:
  static constexpr int kNone = -1;

  ListBox(Parent parent, const Rect& place, const ListBoxOptions& options = {});

  // None of these three selects anything or raises onClick.
  void AddItem(std::wstring text) { AddItems({std::move(text)}); }
  void AddItems(std::vector<std::wstring> texts);
  void Clear();

  int ListIndex() const;
  void SetListIndex(int index);  // always raises onClick, for kNone too
  std::wstring Text() const;     // of the selected item; "" when there is none

  // Both ignore letter case. An empty prefix finds nothing.
  int FindPrefix(std::wstring_view prefix) const;
  bool Contains(std::wstring_view text) const;

  Event onClick;

 private:
  // The native list holds only what is shown, and is slow to sort and to search.
  struct Item {
    std::wstring text;
    std::string sortKey;  // empty in a list that is not sorted
  };

  void HandleNotification(unsigned code) override;

  bool sorted_;
  std::vector<Item> items_;
};

}  // namespace ui
