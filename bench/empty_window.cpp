// The yardstick: the least that a program with a window can be.
#include <windows.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE /*previous*/, PWSTR /*commandLine*/,
                    int /*show*/) {
  const WNDCLASSW plain{.lpfnWndProc = DefWindowProcW,
                        .hInstance = instance,
                        .hbrBackground = GetSysColorBrush(COLOR_BTNFACE),
                        .lpszClassName = L"Empty"};
  RegisterClassW(&plain);
  CreateWindowW(L"Empty", L"Empty", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 130, 60, 675, 605, nullptr,
                nullptr, instance, nullptr);
  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  return 0;
}
