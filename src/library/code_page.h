// Windows-1251, the code page of every file, whatever the language of the running Windows.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace library {

// One character for each byte. All 256 values survive a Decode and an Encode.
std::wstring Decode(std::string_view bytes);

// One byte for each character, or nothing when the code page lacks one of them.
std::optional<std::string> Encode(std::wstring_view text);

// The first character that the code page lacks (both halves of a surrogate pair), or "".
std::wstring FirstForeignCharacter(std::wstring_view text);

}  // namespace library
