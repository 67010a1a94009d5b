#include "app/toolkit/list_box.h"

#include <algorithm>
#include <array>

#include "app/toolkit/native.h"

namespace ui {
namespace {

constexpr DWORD kStyle = WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;

// Keys compare byte by byte as their texts do by the rules of the language.
std::string SortKey(std::wstring_view text) {
  constexpr LCID kRussian = MAKELCID(MAKELANGID(LANG_RUSSIAN, SUBLANG_DEFAULT), SORT_DEFAULT);
  constexpr std::size_t kMostCompared = 256;
  std::array<wchar_t, 16 * kMostCompared> key;  // bytes, although the function asks for characters
  const int size =
      LCMapStringW(kRussian, LCMAP_SORTKEY | NORM_IGNORECASE, text.data(),
                   static_cast<int>(std::min(text.size(), kMostCompared)), key.data(), sizeof key);
  return {reinterpret_cast<const char*>(key.data()), static_cast<std::size_t>(size)};
}

bool EqualIgnoringCase(std::wstring_view one, std::wstring_view other) {
  const int length = static_cast<int>(one.size());
  return one.size() == other.size() &&
         (one.empty() ||
          CompareStringOrdinal(one.data(), length, other.data(), length, TRUE) == CSTR_EQUAL);
}

}  // namespace

ListBox::ListBox(Parent parent, const Rect& place, const ListBoxOptions& options)
    : Control(parent, place, {L"ListBox", kStyle, /*sunken=*/true, /*isBox=*/true}, options.look),
      sorted_(options.sorted) {}

void ListBox::AddItems(std::vector<std::wstring> texts) {
  std::vector<Item> added;
  added.reserve(texts.size());
  for (std::wstring& text : texts) {
    std::string key = sorted_ ? SortKey(text) : "";
    added.push_back({std::move(text), std::move(key)});
  }
  const auto byKey = [](const Item& one, const Item& other) { return one.sortKey < other.sortKey; };
  std::stable_sort(added.begin(), added.end(), byKey);

  Send(WM_SETREDRAW, FALSE);
  Send(LB_INITSTORAGE, added.size());
  std::size_t inserted = 0;
  for (const Item& item : added) {
    const auto place = std::upper_bound(items_.begin(), items_.end(), item, byKey);
    Send(LB_INSERTSTRING, place - items_.begin() + inserted++, VisiblePart(item.text).c_str());
  }
  Send(WM_SETREDRAW, TRUE);
  RedrawWindow(hWnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);

  const auto firstAdded = items_.insert(items_.end(), std::make_move_iterator(added.begin()),
                                        std::make_move_iterator(added.end()));
  std::inplace_merge(items_.begin(), firstAdded, items_.end(), byKey);
}

void ListBox::Clear() {
  items_.clear();
  Send(LB_RESETCONTENT);
}

int ListBox::ListIndex() const { return static_cast<int>(Send(LB_GETCURSEL)); }

void ListBox::SetListIndex(int index) {
  Send(LB_SETCURSEL, index);
  Raise(onClick);
}

std::wstring ListBox::Text() const {
  const int index = ListIndex();
  return index == kNone ? L"" : items_.at(index).text;
}

// Wine's LB_FINDSTRING minds the case of Cyrillic letters, and finds "[abc]" for "ab".
int ListBox::FindPrefix(std::wstring_view prefix) const {
  if (prefix.empty()) return kNone;
  const auto found = std::ranges::find_if(items_, [prefix](const Item& item) {
    return EqualIgnoringCase(std::wstring_view(item.text).substr(0, prefix.size()), prefix);
  });
  return found == items_.end() ? kNone : static_cast<int>(found - items_.begin());
}

bool ListBox::Contains(std::wstring_view text) const {
  return std::ranges::any_of(
      items_, [text](const Item& item) { return EqualIgnoringCase(item.text, text); });
}

void ListBox::HandleNotification(unsigned code) {
  // A click into an empty list is reported as a change too.
  if (code == LBN_SELCHANGE && ListIndex() != kNone) Raise(onClick);
}

}  // namespace ui
