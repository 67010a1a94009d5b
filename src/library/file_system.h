// Files as bytes, and the folders that Windows knows: all that the library asks of the system.
#pragma once

#include <string>
#include <string_view>

namespace library {

enum class ReadStatus {
  kRead,
  kMissing,     // there is no such file, or there can be none of that name
  kUnreadable,  // something is there, and must not be taken for nothing
};

[[nodiscard]] ReadStatus ReadBytes(const std::wstring& path, std::string& bytes);

// All or nothing: a write that fails, or is cut off, leaves the file as it was.
[[nodiscard]] bool WriteBytes(const std::wstring& path, std::string_view bytes);

[[nodiscard]] bool Remove(const std::wstring& path);

// Fails when the folder exists, too.
[[nodiscard]] bool CreateFolder(const std::wstring& path);

// Folders come without a trailing backslash.
std::wstring FolderOf(const std::wstring& path);
std::wstring ExecutableFolder();
std::wstring LocalAppDataFolder();  // "" when the user has none

}  // namespace library
