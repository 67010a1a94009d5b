/*
 * Converts between bytes and characters by splitting the code page into three ranges: ASCII, a
 * table of signs, and the letters from А to я. Decode cannot fail, while Encode gives up at the
 * first character without a byte. FirstForeignCharacter uses the same lookup, so it names the
 * character that stopped Encode.
 */
#include "library/code_page.h"

#include <algorithm>

namespace library {
namespace {

constexpr int kFirstSign = 0x80;    // below it the code page is ASCII
constexpr int kFirstLetter = 0xC0;  // from it on, А to я in Unicode's own order

// The bytes in between. 0x98 is unassigned and stands for U+0098, as it does in Windows.
constexpr std::wstring_view kSigns =
    L"\x0402\x0403\x201A\x0453\x201E\x2026\x2020\x2021"
    L"\x20AC\x2030\x0409\x2039\x040A\x040C\x040B\x040F"
    L"\x0452\x2018\x2019\x201C\x201D\x2022\x2013\x2014"
    L"\x0098\x2122\x0459\x203A\x045A\x045C\x045B\x045F"
    L"\x00A0\x040E\x045E\x0408\x00A4\x0490\x00A6\x00A7"
    L"\x0401\x00A9\x0404\x00AB\x00AC\x00AD\x00AE\x0407"
    L"\x00B0\x00B1\x0406\x0456\x0491\x00B5\x00B6\x00B7"
    L"\x0451\x2116\x0454\x00BB\x0458\x0405\x0455\x0457";

wchar_t ToCharacter(char raw) {
  // A plain char may be signed: 0xE0 would become -32 and pass for ASCII.
  const int byte = static_cast<unsigned char>(raw);
  if (byte < kFirstSign) return static_cast<wchar_t>(byte);
  // Byte 0xB9 gives index 57, which holds U+2116. The table needs exactly 64 entries, for 0x80 to
  // 0xBF.
  if (byte < kFirstLetter) return kSigns[byte - kFirstSign];
  return static_cast<wchar_t>(L'А' + byte - kFirstLetter);
}

std::optional<char> ToByte(wchar_t character) {
  if (static_cast<unsigned>(character) < kFirstSign) return static_cast<char>(character);
  if (character >= L'А' && character <= L'я') {
    return static_cast<char>(kFirstLetter + character - L'А');
  }
  const std::size_t sign = kSigns.find(character);
  if (sign == std::wstring_view::npos) return std::nullopt;
  // The reverse of the table lookup: U+2116 is found at 57, and 0x80 + 57 = 0xB9.
  return static_cast<char>(kFirstSign + sign);
}

bool IsHighSurrogate(wchar_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

}  // namespace

std::wstring Decode(std::string_view bytes) {
  std::wstring text(bytes.size(), L'\0');
  std::ranges::transform(bytes, text.begin(), ToCharacter);
  return text;
}

std::optional<std::string> Encode(std::wstring_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (const wchar_t character : text) {
    const std::optional<char> byte = ToByte(character);
    if (!byte) return std::nullopt;
    bytes += *byte;
  }
  return bytes;
}

std::wstring FirstForeignCharacter(std::wstring_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    // substr stops at the end of the text, so a high surrogate in last place comes back alone.
    if (!ToByte(text[i])) return std::wstring(text.substr(i, IsHighSurrogate(text[i]) ? 2 : 1));
  }
  return {};
}

}  // namespace library
