// A line ends at CR LF or at a lone CR. A lone LF is an ordinary character.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace library {

// Empty lines count, and so does a last line without a line end.
std::vector<std::wstring> SplitLines(std::wstring_view text);

// Adds `line` and CR LF to `text`, on a line of its own even when the text's last line is open.
void AppendLine(std::wstring& text, std::wstring_view line);

}  // namespace library
