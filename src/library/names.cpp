/*
 * Decides which names can stand for a file and when two names are the same. Both the comparison
 * and the device check rest on ToUpper, which covers the code page's letters without asking the
 * system's locale.
 */
#include "library/names.h"

#include <algorithm>
#include <array>

namespace library {
namespace {

constexpr auto kNowhere = std::wstring_view::npos;

wchar_t ToUpper(wchar_t letter) {
  if ((letter >= L'a' && letter <= L'z') || (letter >= L'а' && letter <= L'я')) {
    return static_cast<wchar_t>(letter - 0x20);
  }
  // Maps U+0451 to U+0401, for instance; these letters lie 0x50 from their capitals, not 0x20.
  if (letter >= L'ё' && letter <= L'џ') return static_cast<wchar_t>(letter - 0x50);
  return letter == L'ґ' ? L'Ґ' : letter;
}

bool IsControl(wchar_t character) { return character < L' ' || character == L'\x7F'; }

// Windows sees a device whatever extension follows, and through blanks before the dot.
bool IsDevice(std::wstring_view name) {
  std::wstring_view stem = name.substr(0, name.find(L'.'));
  // "com1 .txt" leaves "com1", a device. A stem of blanks alone becomes empty, since npos + 1 is
  // 0.
  stem = stem.substr(0, stem.find_last_not_of(L' ') + 1);

  // Searching from index 3 in a stem of four tests just the last character.
  const bool isNumbered = stem.size() == 4 && stem.find_first_of(L"123456789¹²³", 3) != kNowhere;
  if (isNumbered) {
    return IsSameName(stem.substr(0, 3), L"COM") || IsSameName(stem.substr(0, 3), L"LPT");
  }
  constexpr std::array kDevices = {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$"};
  return std::ranges::any_of(kDevices, [&](auto device) { return IsSameName(stem, device); });
}

}  // namespace

bool IsPlainName(std::wstring_view name) { return name.find_first_of(L"\\/:") == kNowhere; }

bool CanNameFile(std::wstring_view name) {
  return IsPlainName(name) && name.find_first_of(L"*?\"<>|") == kNowhere &&
         std::ranges::none_of(name, IsControl) && !IsDevice(name);
}

bool IsSameName(std::wstring_view one, std::wstring_view other) {
  return std::ranges::equal(one, other, {}, ToUpper, ToUpper);
}

}  // namespace library
