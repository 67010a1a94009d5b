/*
 * Checks how Read, Replace and Append treat real files, both when they succeed and when they must
 * refuse. Each test gets a new TestFolder, and the outcome is read back through that folder or
 * BytesOf rather than through Read alone. Where a call has to fail, a Snapshot taken before is
 * compared with one taken after, so a stray temporary file would show up as well as a changed
 * text.
 */
#include "library/text_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <numeric>

#include "support/files.h"

namespace library {
namespace {

using namespace std::string_literals;

class TextFile : public testing::Test {
 protected:
  TestFolder folder;
  const std::wstring name = L"игра.txt";
  // Built from folder and name, so it has to be declared after both.
  const std::wstring path = folder / name;
};

TEST_F(TextFile, IsWindows1251ByteForByte) {
  // Pins the system code page of the run. Under 1252 the same bytes are still expected, so the
  // library cannot be leaning on the system's setting.
  ASSERT_EQ(GetACP(), std::getenv("EXPECT_ENGLISH") ? 1252U : 1251U);
  std::string bytes(256, '\0');
  std::iota(bytes.begin(), bytes.end(), '\0');
  folder.Put(name, FromAnsi(bytes));

  const std::wstring text = Read(path).text;
  EXPECT_EQ(text, FromAnsi(bytes));
  // The 256 characters go in as one line, with their own CR and LF untouched. Each line gets a CR
  // LF after it, and Я is the byte DF.
  ASSERT_TRUE(Replace(path, {text, L"Я"}));
  EXPECT_EQ(BytesOf(path), bytes + "\r\n\xDF\r\n");
}

TEST_F(TextFile, TellsMissingFromEmptyFromUnreadable) {
  EXPECT_EQ(Read(path).status, ReadStatus::kMissing);
  // A missing parent folder counts as a missing file, but a folder in the file's place is
  // unreadable.
  EXPECT_EQ(Read(folder / L"no\\folder.txt").status, ReadStatus::kMissing);
  EXPECT_EQ(Read(folder.path()).status, ReadStatus::kUnreadable);

  folder.Put(name, L"");
  EXPECT_EQ(Read(path).status, ReadStatus::kRead);
  const Lock lock(path);
  EXPECT_EQ(Read(path).status, ReadStatus::kUnreadable);
}

TEST_F(TextFile, AppendsOnALineOfItsOwn) {
  ASSERT_TRUE(Append(path, L"первая"));
  EXPECT_EQ(folder.Get(name), L"первая\r\n");

  // The old text has no line end, so Append must add one or the two words would run together.
  folder.Put(name, L"первая");
  ASSERT_TRUE(Append(path, L"вторая"));
  EXPECT_EQ(folder.Get(name), L"первая\r\nвторая\r\n");
}

TEST_F(TextFile, StaysAsItWasWhenAWriteFails) {
  folder.Put(name, L"old");
  const auto before = folder.Snapshot();

  const WriteResult foreign = Replace(path, {L"Pokémon"});
  EXPECT_FALSE(foreign);
  EXPECT_EQ(foreign.foreignCharacter, L"é");
  EXPECT_EQ(Append(path, L"→").foreignCharacter, L"→");
  // kWriting still lets others read, so Append can get at the old text and must fail at the later
  // step.
  for (const Lock::Against against : {Lock::kEverything, Lock::kWriting}) {
    const Lock lock(path, against);
    EXPECT_FALSE(Replace(path, {L"new"}));
    EXPECT_FALSE(Append(path, L"new"));
  }
  EXPECT_FALSE(Replace(folder / L"no\\folder.txt", {L"new"}));
  SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY);
  EXPECT_FALSE(Replace(path, {L"new"}));
  SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(folder.Snapshot(), before);

  // Comes after the last Snapshot, which would load this huge file whole.
  folder.PutUnreadable(name);
  EXPECT_FALSE(Append(path, L"new"));
  EXPECT_TRUE(folder.IsStillUnreadable(name));
}

TEST_F(TextFile, IsNotReachedThroughItsShortName) {
  folder.Put(L"A long name.txt", L"old");
  std::wstring alias(MAX_PATH, L'\0');
  alias.resize(GetShortPathNameW((folder / L"A long name.txt").c_str(), alias.data(), MAX_PATH));
  // Shows that the short name does lead to the file, otherwise the refusals below would prove
  // nothing.
  ASSERT_EQ(BytesOf(alias), "old");
  EXPECT_EQ(Read(alias).text, L"");
  EXPECT_FALSE(Replace(alias, {L"new"}));

  // A tilde alone is no reason to refuse: this name is the file's own, not a short form of
  // another.
  ASSERT_TRUE(Replace(folder / L"Ys~1.txt", {L"a name of its own"}));
  EXPECT_EQ(Read(folder / L"YS~1.txt").status, ReadStatus::kRead);
}

// A second name for the old file shows whether the write went through it, where a power cut
// could have left it half done.
TEST_F(TextFile, IsNeverWrittenInPlace) {
  folder.Put(name, L"old\r\n");
  ASSERT_TRUE(CreateHardLinkW((folder / L"witness").c_str(), path.c_str(), nullptr));
  ASSERT_TRUE(Append(path, L"new"));
  EXPECT_EQ(folder.Get(L"witness"), L"old\r\n");
  EXPECT_EQ(folder.Get(name), L"old\r\nnew\r\n");
}

TEST_F(TextFile, IsNeverADeviceOrAnotherFile) {
  folder.Put(name, L"old");
  const auto before = folder.Snapshot();
  // Cut at its zero character, the fourth name would be the existing игра.txt, and the question
  // mark would match it as a wildcard. The last name is longer than the 255 characters that a file
  // name may have.
  for (const std::wstring& bad :
       {L"nul"s, L"CON"s, L"com1 .x"s, name + L'\0', L"a\nb"s, L"игр?"s, std::wstring(300, L'x')}) {
    SCOPED_TRACE(testing::PrintToString(bad));
    const std::wstring file = folder / (bad + L".txt");
    EXPECT_EQ(Read(file).status, ReadStatus::kMissing);
    EXPECT_FALSE(Replace(file, {L"new"}));
    EXPECT_FALSE(Append(file, L"new"));
  }
  EXPECT_EQ(folder.Snapshot(), before);
}

}  // namespace
}  // namespace library
