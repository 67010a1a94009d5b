// Stands in for a rundll32 that does not end. It writes down its command line and the shortcut
// that it was given, then hangs for as long as that record exists.
#include <windows.h>

#include <string>

int main() {
  const std::wstring command = GetCommandLineW();
  const std::wstring shortcut = command.substr(command.find(L":\\") - 1);
  const std::wstring record = shortcut + L'.' + std::to_wstring(GetCurrentProcessId());
  CopyFileW(shortcut.c_str(), record.c_str(), FALSE);
  WritePrivateProfileStringW(L"Handler", L"Command", command.c_str(), record.c_str());
  while (GetFileAttributesW(record.c_str()) != INVALID_FILE_ATTRIBUTES) Sleep(50);
}
