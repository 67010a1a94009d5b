/*
 * Cuts text into lines and adds lines to it, with CR as the sign that a line is over.
 */
#include "library/lines.h"

#include <algorithm>

namespace library {
namespace {

constexpr std::wstring_view kLineEnd = L"\r\n";

}  // namespace

std::vector<std::wstring> SplitLines(std::wstring_view text) {
  std::vector<std::wstring> lines;
  while (!text.empty()) {
    const std::size_t length = std::min(text.find(L'\r'), text.size());
    lines.emplace_back(text.substr(0, length));
    text.remove_prefix(length);
    // "a\r\n\rb" gives "a", "" and "b". A line end that closes the text adds no empty line after
    // it.
    if (!text.empty()) text.remove_prefix(text.starts_with(kLineEnd) ? kLineEnd.size() : 1);
  }
  return lines;
}

void AppendLine(std::wstring& text, std::wstring_view line) {
  const bool lastLineIsOpen = !text.empty() && !text.ends_with(kLineEnd) && !text.ends_with(L'\r');
  if (lastLineIsOpen) text += kLineEnd;
  text += line;
  text += kLineEnd;
}

}  // namespace library
