/*
 * Joins the code page, the line rules and the byte access into reading and writing text files.
 */
#include "library/text_file.h"

#include "library/code_page.h"
#include "library/lines.h"

namespace library {
namespace {

WriteResult Write(const std::wstring& path, std::wstring_view text) {
  const std::optional<std::string> bytes = Encode(text);
  // Encoding comes before the file is touched, so a foreign character leaves the old content in
  // place.
  if (!bytes) return {.written = false, .foreignCharacter = FirstForeignCharacter(text)};
  return {.written = WriteBytes(path, *bytes)};
}

}  // namespace

std::vector<std::wstring> ReadResult::Lines() const { return SplitLines(text); }

ReadResult Read(const std::wstring& path) {
  std::string bytes;
  const ReadStatus status = ReadBytes(path, bytes);
  return {status, Decode(bytes)};
}

WriteResult Replace(const std::wstring& path, const std::vector<std::wstring>& lines) {
  std::wstring text;
  for (const std::wstring& line : lines) AppendLine(text, line);
  return Write(path, text);
}

// Rewrites the whole file, since a write at its end could be cut off halfway.
WriteResult Append(const std::wstring& path, const std::wstring& line) {
  ReadResult file = Read(path);
  // Going on with the empty text of an unreadable file would replace its content with the new line
  // alone. A missing file may go on, and is created.
  if (file.IsUnreadable()) return {.written = false};
  AppendLine(file.text, line);
  return Write(path, file.text);
}

}  // namespace library
