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
  return File(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

// Windows would open "nul.txt" as a device, and would stop reading a name at a NUL character.
bool HasUsableName(std::wstring_view path) {
  return CanNameFile(path.substr(path.rfind(L'\\') + 1));
}

bool MeansMissing(DWORD error) {
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
         error == ERROR_INVALID_NAME || error == ERROR_FILENAME_EXCED_RANGE;
}

bool WriteAndFlush(const std::wstring& path, std::string_view bytes) {
  const File file = Open(path, GENERIC_WRITE, 0, CREATE_ALWAYS);
  DWORD written = 0;
  return file &&
         WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
         written == bytes.size() && FlushFileBuffers(file.get());
}

}  // namespace

ReadStatus ReadBytes(const std::wstring& path, std::string& bytes) {
  if (!HasUsableName(path)) return ReadStatus::kMissing;
  const File file = Open(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                         OPEN_EXISTING);
  if (!file) return MeansMissing(GetLastError()) ? ReadStatus::kMissing : ReadStatus::kUnreadable;

  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file.get(), &size) || size.HighPart != 0) return ReadStatus::kUnreadable;
  std::string content(size.LowPart, '\0');
  DWORD read = 0;
  if (!ReadFile(file.get(), content.data(), size.LowPart, &read, nullptr) || read != size.LowPart) {
    return ReadStatus::kUnreadable;
  }
  bytes = std::move(content);
  return ReadStatus::kRead;
}

bool WriteBytes(const std::wstring& path, std::string_view bytes) {
  if (!HasUsableName(path)) return false;
  // Every game's file ends in ".txt", so this one is nobody's.
  const std::wstring draft =
      FolderOf(path) + L"\\~" + std::to_wstring(GetCurrentProcessId()) + L".tmp";
  const bool replaced =
      WriteAndFlush(draft, bytes) &&
      MoveFileExW(draft.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  if (!replaced) DeleteFileW(draft.c_str());
  return replaced;
}

bool Remove(const std::wstring& path) { return DeleteFileW(path.c_str()); }

bool CreateFolder(const std::wstring& path) { return CreateDirectoryW(path.c_str(), nullptr); }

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
