/*
 * Checks the library's rules for code page, lines, numbers and names on plain strings, without
 * touching a file. Tables of examples fix the edges of each rule one by one. A final test feeds
 * random bytes through the functions together and checks how they must agree, for instance that
 * encoding undoes decoding and that a written number reads back the same.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <random>

#include "library/code_page.h"
#include "library/lines.h"
#include "library/names.h"
#include "library/numbers.h"

namespace library {
namespace {

using namespace std::string_literals;

// The text comes first even where it is the result, as in the FormatNumber table.
template <class Expected>
using Cases = std::vector<std::pair<std::wstring, Expected>>;

TEST(CodePage, KeepsEveryByte) {
  std::string bytes(256, '\0');
  std::iota(bytes.begin(), bytes.end(), '\0');
  // Even 98, a byte without a character in Windows-1251, has to survive the round trip.
  EXPECT_EQ(Encode(Decode(bytes)), bytes);
  EXPECT_EQ(Decode("\xC0\xFF\xA8\xB8\xB9"), L"АяЁё№");
}

TEST(CodePage, NamesAForeignCharacterInsteadOfReplacingIt) {
  // U+0080 is foreign although the byte 80 exists, because that byte stands for another character.
  // The last entry is a surrogate pair and must be named whole, not by its first half.
  for (const std::wstring foreign : {L"é", L"Ａ", L"→", L"\x80", L"\xD83D\xDE00"}) {
    // The ü is foreign too, but only the first such character is to be named.
    const std::wstring text = L"код " + foreign + L" ü";
    EXPECT_EQ(Encode(text), std::nullopt);
    EXPECT_EQ(FirstForeignCharacter(text), foreign);
  }
  EXPECT_EQ(FirstForeignCharacter(L"«код» — №1?"), L"");
}

TEST(Lines, EndAtCrLfOrALoneCr) {
  // A line end closes a line and opens no new one, so a final CR LF adds nothing. In the sixth
  // text CR ends a, CR LF ends an empty line, and the lone LF left over is a line itself.
  const Cases<std::vector<std::wstring>> cases = {
      {L"", {}},
      {L"\r\n", {L""}},
      {L"a\r\n\r\nb\r\n", {L"a", L"", L"b"}},
      {L"a\rb", {L"a", L"b"}},
      {L"a\nb\r\n", {L"a\nb"}},
      {L"a\r\r\n\n", {L"a", L"", L"\n"}},
      {L"a\0b\r"s, {L"a\0b"s}},
  };
  for (const auto& [text, lines] : cases) EXPECT_EQ(SplitLines(text), lines);
}

TEST(Numbers, AreFiniteAndDecimal) {
  const Cases<double> numbers = {{L"0\r\n", 0}, {L" \n12 \r\n", 12}, {L"-3", -3},
                                 {L"+4", 4},    {L"1,5", 1.5},       {L"1e3", 1000}};
  for (const auto& [text, number] : numbers) EXPECT_EQ(ParseNumber(text, L','), number);

  // With a comma as separator 1.5 is no number. 1e999 is too large for a double, and the zero
  // after 5 must not pass for the end of the text.
  for (const std::wstring& text : {L""s, L"\r\n"s, L"abc"s, L"inf"s, L"nan"s, L"0x10"s, L"1 2"s,
                                   L"1.5"s, L"1e999"s, L"+-1"s, L"-"s, L"5\0"s, L"1\r\n2"s}) {
    EXPECT_EQ(ParseNumber(text, L','), std::nullopt) << testing::PrintToString(text);
  }
}

TEST(Numbers, FitSixteenBitsOrFail) {
  // 2,5 is a number but not a whole one, so it fails instead of being rounded.
  const Cases<std::optional<std::int16_t>> cases = {
      {L"32767\r\n", 32767}, {L"-32768", -32768}, {L"32768", {}}, {L"-32769", {}}, {L"2,5", {}}};
  for (const auto& [text, number] : cases) EXPECT_EQ(ParseInt16(text, L','), number);
}

TEST(Numbers, AreWrittenWithoutAnExponent) {
  const Cases<double> cases = {
      {L"10", 10}, {L"-2", -2}, {L"2,5", 2.5}, {L"100000000000000000000", 1e20}};
  for (const auto& [text, number] : cases) EXPECT_EQ(FormatNumber(number, L','), text);
  // 309 digits and the minus sign.
  EXPECT_EQ(FormatNumber(-1.7e308, L',').size(), 310U);
}

TEST(Names, ArePlainWithoutPathCharacters) {
  // Only path characters count here, so nul and what? pass and are left to CanNameFile.
  for (const auto* name : {L"", L"..", L" a.b ", L"what?", L"nul"}) EXPECT_TRUE(IsPlainName(name));
  for (const auto* name : {L"a\\b", L"../a", L"C:a"}) EXPECT_FALSE(IsPlainName(name));
}

TEST(Names, OfDevicesCannotNameAFile) {
  // What stands before the first dot decides, without its trailing blanks: AUX .a.txt is a device
  // and a.nul is not. A port takes a single digit, which leaves com10 free.
  for (const auto* name : {L"nul", L"Con.txt", L"AUX .a.txt", L"com1", L"LPT²", L"conin$", L"a\tb",
                           L"what?", L"a:b"}) {
    EXPECT_FALSE(CanNameFile(name)) << testing::PrintToString(name);
  }
  for (const auto* name : {L"", L".txt", L"Contra", L"null", L"com", L"com10", L"a.nul", L"Fox1"}) {
    EXPECT_TRUE(CanNameFile(name)) << testing::PrintToString(name);
  }
}

TEST(Names, AreTheSameInAnyLetterCase) {
  EXPECT_TRUE(IsSameName(L"az ая ёїўґџ", L"AZ АЯ ЁЇЎҐЏ"));
  EXPECT_FALSE(IsSameName(L"ёж", L"еж"));
  EXPECT_FALSE(IsSameName(L"Doom", L"Doom "));
  // These two lie as far apart as a letter's two cases, so folding by a fixed offset would confuse
  // them.
  EXPECT_FALSE(IsSameName(L"[", L"{"));
}

TEST(TextRules, HoldForRandomBytes) {
  const std::string telling = "\r\n\r\n 019+-,e.COMnul\0"s;
  // The fixed seed makes a failing round come back in the next run.
  std::mt19937 random(1);
  for (int round = 0; round < 50'000; ++round) {
    std::string bytes(random() % 12, '\0');
    for (char& byte : bytes) {
      // About three bytes in four come from the telling ones, or line ends and numbers would
      // hardly ever form.
      byte = random() % 4 == 0 ? static_cast<char>(random()) : telling[random() % telling.size()];
    }
    SCOPED_TRACE(testing::PrintToString(bytes));
    std::wstring text = Decode(bytes);
    ASSERT_EQ(Encode(text), bytes);
    ASSERT_TRUE(!CanNameFile(text) || IsPlainName(text));
    if (const std::optional<double> number = ParseNumber(text, L',')) {
      ASSERT_EQ(ParseNumber(FormatNumber(*number, L','), L','), number);
    }

    std::vector<std::wstring> lines = SplitLines(text);
    // The new line goes to both the text and the expected list. If the text stops in the middle of
    // a line, AppendLine must end that line first.
    AppendLine(text, lines.emplace_back(L"new"));
    ASSERT_EQ(SplitLines(text), lines);
  }
}

}  // namespace
}  // namespace library
