/*
 * Creates, reads and blocks real files for the tests, going straight to Windows and the standard
 * library. A TestFolder owns one new directory from its constructor to its destructor. Put turns
 * text into Windows-1251 bytes and Get turns them back, and Snapshot is built on Get. Lock works
 * on full paths and blocks a file for as long as it lives.
 */
#include "support/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

constexpr UINT kCodePage = 1251;
// One GiB, which still fits the signed 32-bit distance that SetFilePointer takes.
constexpr std::uintmax_t kUnreadableSize = 1 << 30;

// The code page has one byte per character, so both sizes are equal. A character outside it is
// silently replaced, so tests should put only text that fits.
std::string ToAnsi(const std::wstring& text) {
  std::string bytes(text.size(), '\0');
  const int size = static_cast<int>(text.size());
  WideCharToMultiByte(kCodePage, 0, text.data(), size, bytes.data(), size, nullptr, nullptr);
  return bytes;
}

}  // namespace

std::wstring FromAnsi(const std::string& bytes) {
  std::wstring text(bytes.size(), L'\0');
  const int size = static_cast<int>(bytes.size());
  MultiByteToWideChar(kCodePage, 0, bytes.data(), size, text.data(), size);
  return text;
}

std::optional<std::string> BytesOf(const std::wstring& path) {
  // Only a file that cannot be opened gives nullopt, an empty one gives an empty string.
  const std::ifstream file(path.c_str(), std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

TestFolder::TestFolder() {
  for (int number = 1; path_.empty(); ++number) {
    const fs::path candidate = fs::temp_directory_path() / (L"Мои игры " + std::to_wstring(number));
    // False means that the folder exists already, so the next number is tried and two runs never
    // share one.
    if (fs::create_directory(candidate)) path_ = candidate;
  }
}

TestFolder::~TestFolder() {
  std::error_code ignored;
  // The error code keeps a file that is still open from throwing out of the destructor.
  fs::remove_all(path_, ignored);
}

void TestFolder::Put(const std::wstring& name, const std::wstring& text) const {
  const fs::path path = *this / name;
  fs::create_directories(path.parent_path());
  // The stream is a temporary, so the file is closed again before Put returns.
  ASSERT_TRUE(std::ofstream(path, std::ios::binary) << ToAnsi(text));
}

void TestFolder::PutUnreadable(const std::wstring& name) const {
  HANDLE file =
      CreateFileW((*this / name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  SetFilePointer(file, kUnreadableSize, nullptr, FILE_BEGIN);
  EXPECT_TRUE(SetEndOfFile(file));
  CloseHandle(file);
}

bool TestFolder::IsStillUnreadable(const std::wstring& name) const {
  return fs::file_size(*this / name) == kUnreadableSize;
}

void TestFolder::PutFolder(const std::wstring& name) const { fs::create_directories(*this / name); }

std::optional<std::wstring> TestFolder::Get(const std::wstring& name) const {
  const std::optional<std::string> bytes = BytesOf(*this / name);
  return bytes ? std::optional(FromAnsi(*bytes)) : std::nullopt;
}

std::map<std::wstring, std::wstring> TestFolder::Snapshot() const {
  std::map<std::wstring, std::wstring> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path_)) {
    // The extra one skips the backslash, which leaves a name that Get accepts.
    const std::wstring name = entry.path().native().substr(path_.size() + 1);
    // Throws if a file cannot be opened, so no Lock against everything may be held here.
    if (!entry.is_directory()) files[name] = Get(name).value();
  }
  return files;
}

// Against is passed on as the share mode, so it lists what others may still do. The file must
// exist.
Lock::Lock(const std::wstring& path, Against against)
    : file_(CreateFileW(path.c_str(), GENERIC_READ, against, nullptr, OPEN_EXISTING, 0, nullptr)) {
  EXPECT_NE(file_, INVALID_HANDLE_VALUE);
}
