// Files for tests, reached without the library, so that it is not checked against itself.
#pragma once

#include <windows.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

using Texts = std::vector<std::wstring>;

// A new folder with blanks and Cyrillic in its path. Names are relative to it.
class TestFolder {
 public:
  TestFolder();
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;
  ~TestFolder();

  const std::wstring& path() const { return path_; }
  std::wstring operator/(const std::wstring& name) const { return path_ + L'\\' + name; }

  void Put(const std::wstring& name, const std::wstring& text) const;  // creates its folder too
  // Too large to be read. Unlike a locked file, nothing but care keeps it from being replaced.
  void PutUnreadable(const std::wstring& name) const;
  bool IsStillUnreadable(const std::wstring& name) const;
  void PutFolder(const std::wstring& name) const;
  std::optional<std::wstring> Get(const std::wstring& name) const;

  // Every file's name and text.
  std::map<std::wstring, std::wstring> Snapshot() const;

 private:
  std::wstring path_;
};

std::optional<std::string> BytesOf(const std::wstring& path);

// Windows-1251 as Windows itself converts it.
std::wstring FromAnsi(const std::string& bytes);

// Holds a file open as another program might. Permissions would not stop a test run by root.
class Lock {
 public:
  enum Against : DWORD { kEverything = 0, kWriting = FILE_SHARE_READ };

  explicit Lock(const std::wstring& path, Against against = kEverything);
  Lock(const Lock&) = delete;
  Lock& operator=(const Lock&) = delete;
  ~Lock() { CloseHandle(file_); }

 private:
  HANDLE file_;
};
