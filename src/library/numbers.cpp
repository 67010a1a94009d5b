/*
 * Converts between text and numbers without regard to the C locale, with the caller naming the
 * decimal separator. ParseInt16 narrows what ParseNumber accepts.
 */
#include "library/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace library {
namespace {

std::wstring_view Trim(std::wstring_view text) {
  constexpr std::wstring_view kPadding = L" \r\n";
  const std::size_t first = text.find_first_not_of(kPadding);
  if (first == std::wstring_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kPadding) - first + 1);
}

}  // namespace

std::optional<double> ParseNumber(std::wstring_view text, wchar_t separator) {
  // Letting only these through keeps out "inf" and "nan", which from_chars would take.
  constexpr std::wstring_view kDigitsAndSigns = L"0123456789+-eE";
  std::string plain;
  for (const wchar_t character : Trim(text)) {
    // With a comma as separator, "1,5" becomes "1.5", but a typed "1.5" is refused, as the point
    // is not among the allowed signs.
    if (character == separator) {
      plain += '.';
    } else if (kDigitsAndSigns.find(character) != std::wstring_view::npos) {
      plain += static_cast<char>(character);
    } else {
      return std::nullopt;
    }
  }
  // from_chars takes no leading plus. "+5" becomes "5", while "+-5" stays as it is and fails
  // rather than turning into -5.
  if (plain.starts_with('+') && !plain.starts_with("+-")) plain.erase(0, 1);

  double number = 0;
  const char* const end = plain.data() + plain.size();
  const auto [stop, error] = std::from_chars(plain.data(), end, number);
  // Refuses leftovers, as in "1-2", and values too large for a double, such as "1e999". Empty text
  // fails here too.
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

std::optional<std::int16_t> ParseInt16(std::wstring_view text, wchar_t separator) {
  using Limits = std::numeric_limits<std::int16_t>;
  const std::optional<double> number = ParseNumber(text, separator);
  if (!number || *number != std::trunc(*number)) return std::nullopt;
  // Must come before the cast, which is undefined for a value out of range, such as 32768.
  if (*number < Limits::min() || *number > Limits::max()) return std::nullopt;
  return static_cast<std::int16_t>(*number);
}

std::wstring FormatNumber(double number, wchar_t separator) {
  std::array<char, 400> digits{};  // the longest double has 327 characters
  char* const end =
      std::to_chars(digits.data(), digits.data() + digits.size(), number, std::chars_format::fixed)
          .ptr;
  std::wstring text(digits.data(), end);
  std::ranges::replace(text, L'.', separator);
  return text;
}

}  // namespace library
