// Files as text. No file stays open, and nothing is remembered from one access to the next.
#pragma once

#include <string>
#include <vector>

#include "library/file_system.h"

namespace library {

struct [[nodiscard]] ReadResult {
  ReadStatus status;
  std::wstring text;  // exactly as in the file; empty unless the file was read

  bool IsEmptyOrMissing() const { return text.empty(); }  // an unreadable file too
  bool IsUnreadable() const { return status == ReadStatus::kUnreadable; }
  // Whether writing over the file could destroy something.
  bool MayHoldText() const { return !text.empty() || IsUnreadable(); }
  std::vector<std::wstring> Lines() const;
};

struct [[nodiscard]] WriteResult {
  bool written;
  std::wstring foreignCharacter;  // set when the write failed because the code page lacks it

  explicit operator bool() const { return written; }
};

ReadResult Read(const std::wstring& path);

// Both create a missing file, end each line with CR LF, and change nothing when they fail.
WriteResult Replace(const std::wstring& path, const std::vector<std::wstring>& lines);
WriteResult Append(const std::wstring& path, const std::wstring& line);

}  // namespace library
