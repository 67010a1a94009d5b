/*
 * Reads and writes whole files through Win32 and reports failure by status or false. Reading and
 * writing first turn away names that Windows would resolve to something else. A write goes to a
 * draft in the target's folder, is flushed and closed, and then takes the target's place by a
 * move, so the old content stands until the new is complete.
 */
#include "library/file_system.h"

#include <windows.h>

#include <shlobj.h>

#include <array>
#include <memory>

#include "library/names.h"

namespace library {
namespace {

struct FileCloser {
  void operator()(HANDLE file) const { CloseHandle(file); }
};
using File = std::unique_ptr<void, FileCloser>;

File Open(const std::wstring& path, DWORD access, DWORD sharing, DWORD disposition) {
  HANDLE file = CreateFileW(path.c_str(), access, sharing, nullptr, disposition,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  // CreateFileW reports failure with INVALID_HANDLE_VALUE, which is not null. Turning it into null
  // lets callers test the pointer and keeps FileCloser from running on it.
  return File(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

// Without a backslash rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
std::wstring_view NameOf(std::wstring_view path) { return path.substr(path.rfind(L'\\') + 1); }

// "HALF-L~1.txt" can be a second name of another game's file, or of a list.
bool IsShortNameOfAnotherFile(const std::wstring& path) {
  if (NameOf(path).find(L'~') == std::wstring_view::npos) return false;
  std::wstring longPath(UNICODE_STRING_MAX_CHARS, L'\0');
  // The call returns 0 for a file that does not exist, which empties the string; a new name with a
  // tilde is therefore allowed. An existing "a~b.txt" whose long name is the same passes too.
  longPath.resize(GetLongPathNameW(path.c_str(), longPath.data(), UNICODE_STRING_MAX_CHARS));
  return !longPath.empty() && !IsSameName(NameOf(longPath), NameOf(path));
}

// Windows would open "nul.txt" as a device, and would stop reading a name at a NUL character.
bool HasUsableName(const std::wstring& path) {
  return CanNameFile(NameOf(path)) && !IsShortNameOfAnotherFile(path);
}

bool IsReadOnly(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  // INVALID_FILE_ATTRIBUTES has every bit set, so without the first test a missing file would look
  // read-only and could not be created.
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

// Other errors, such as a sharing violation or denied access, mean that a file may be there, and
// ReadBytes reports it as unreadable.
bool MeansMissing(DWORD error) {
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
         error == ERROR_INVALID_NAME || error == ERROR_FILENAME_EXCED_RANGE;
}

bool WriteAndFlush(const std::wstring& path, std::string_view bytes) {
  // CREATE_ALWAYS empties a draft left by an earlier run. The handle shares nothing and closes on
  // return, which must happen before the draft can be moved.
  const File file = Open(path, GENERIC_WRITE, 0, CREATE_ALWAYS);
  DWORD written = 0;
  return file &&
         WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
         written == bytes.size() && FlushFileBuffers(file.get());
}

// A virus scanner or an indexer may hold a file for a moment, which is enough to stop a move.
bool MoveIntoPlace(const std::wstring& from, const std::wstring& to) {
  for (int triesLeft = 5;; Sleep(25)) {
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      return true;
    }
    // Five tries with four pauses between them: about 100 ms of blocking before it gives up.
    if (--triesLeft == 0) return false;
  }
}

}  // namespace

ReadStatus ReadBytes(const std::wstring& path, std::string& bytes) {
  if (!HasUsableName(path)) return ReadStatus::kMissing;
  const File file = Open(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                         OPEN_EXISTING);
  if (!file) return MeansMissing(GetLastError()) ? ReadStatus::kMissing : ReadStatus::kUnreadable;

  constexpr LONGLONG kLargest = 256 << 20;  // running out of memory would end the program
  LARGE_INTEGER size{};
  // Past this test the size fits in LowPart, so the casts and reads below lose nothing.
  if (!GetFileSizeEx(file.get(), &size) || size.QuadPart > kLargest) return ReadStatus::kUnreadable;
  std::string content(size.LowPart, '\0');
  DWORD read = 0;
  // Others may write to the file meanwhile; if it has shrunk, the short read counts as a failure.
  if (!ReadFile(file.get(), content.data(), size.LowPart, &read, nullptr) || read != size.LowPart) {
    return ReadStatus::kUnreadable;
  }
  bytes = std::move(content);
  return ReadStatus::kRead;
}

bool WriteBytes(const std::wstring& path, std::string_view bytes) {
  if (!HasUsableName(path) || IsReadOnly(path)) return false;
  // Every game's file ends in ".txt", so this one is nobody's.
  const std::wstring draft =
      FolderOf(path) + L"\\~" + std::to_wstring(GetCurrentProcessId()) + L".tmp";
  const bool replaced = WriteAndFlush(draft, bytes) && MoveIntoPlace(draft, path);
  if (!replaced) DeleteFileW(draft.c_str());
  return replaced;
}

bool Remove(const std::wstring& path) { return DeleteFileW(path.c_str()); }

bool CreateFolder(const std::wstring& path) { return CreateDirectoryW(path.c_str(), nullptr); }

// "C:\a\b.txt" gives "C:\a"; a path without a backslash comes back whole.
std::wstring FolderOf(const std::wstring& path) { return path.substr(0, path.rfind(L'\\')); }

std::wstring ExecutableFolder() {
  std::wstring path(UNICODE_STRING_MAX_CHARS, L'\0');
  path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
  return FolderOf(path);
}

std::wstring LocalAppDataFolder() {
  std::array<wchar_t, MAX_PATH> path{};
  const HRESULT result =
      SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, path.data());
  return result == S_OK ? path.data() : L"";
}

}  // namespace library
