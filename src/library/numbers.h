// Numbers as text. `separator` is the character that stands before a fraction.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace library {

// A finite decimal number. Blanks, CR and LF around it are ignored.
std::optional<double> ParseNumber(std::wstring_view text, wchar_t separator);

// The same for a whole number from -32768 to 32767.
std::optional<std::int16_t> ParseInt16(std::wstring_view text, wchar_t separator);

// Never with an exponent; a whole number as its digits alone.
std::wstring FormatNumber(double number, wchar_t separator);

}  // namespace library
