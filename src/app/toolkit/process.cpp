#include "app/toolkit/process.h"

#include "app/toolkit/native.h"

namespace ui {
namespace {

bool FitsSystemCodePage(const std::wstring& text) {
  if (GetACP() == CP_UTF8) return true;
  BOOL lost = FALSE;
  WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.c_str(), -1, nullptr, 0, nullptr, &lost);
  return !lost;
}

}  // namespace

void Process::Closer::operator()(void* handle) const { CloseHandle(handle); }

std::optional<Process> Process::Start(const std::wstring& program, std::wstring commandLine) {
  STARTUPINFOW startup{
      .cb = sizeof startup, .dwFlags = STARTF_USESHOWWINDOW, .wShowWindow = SW_SHOWNORMAL};
  PROCESS_INFORMATION started{};
  // In the system folder it neither picks up stray libraries nor keeps a folder of ours in use.
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      SystemFolder().c_str(), &startup, &started)) {
    return std::nullopt;
  }
  CloseHandle(started.hThread);
  return Process(started.hProcess);
}

bool Process::EndsWithin(std::chrono::milliseconds time) const {
  return WaitForSingleObject(handle_.get(), static_cast<DWORD>(time.count())) == WAIT_OBJECT_0;
}

std::wstring SystemFolder() {
  std::wstring folder(MAX_PATH, L'\0');
  folder.resize(GetSystemDirectoryW(folder.data(), MAX_PATH));
  return folder;
}

std::optional<std::wstring> PathInSystemCodePage(const std::wstring& path) {
  if (FitsSystemCodePage(path)) return path;
  std::wstring shortPath(UNICODE_STRING_MAX_CHARS, L'\0');
  shortPath.resize(GetShortPathNameW(path.c_str(), shortPath.data(), UNICODE_STRING_MAX_CHARS));
  if (shortPath.empty() || !FitsSystemCodePage(shortPath)) return std::nullopt;
  return shortPath;
}

}  // namespace ui
