#include "app/toolkit/window.h"

#include <algorithm>

#include "app/toolkit/control.h"
#include "app/toolkit/drawing.h"
#include "app/toolkit/event_loop.h"
#include "app/toolkit/native.h"

namespace ui {
namespace {

constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;

const wchar_t* RegisterWindowClass() {
  HINSTANCE program = GetModuleHandleW(nullptr);
  const WNDCLASSW windowClass{
      .lpfnWndProc = DefWindowProcW,
      .hInstance = program,
      .hIcon = LoadIconW(program, MAKEINTRESOURCEW(1)),
      .hCursor = LoadCursorW(nullptr, IDC_ARROW),
      .lpszClassName = L"ToolkitWindow",
  };
  RegisterClassW(&windowClass);
  return windowClass.lpszClassName;
}

HWND CreateHidden(const std::wstring& caption, Size client) {
  static const wchar_t* const windowClass = RegisterWindowClass();
  return CreateWindowExW(0, windowClass, caption.c_str(), kStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                         ToPixels(client.width), ToPixels(client.height), nullptr, nullptr,
                         GetModuleHandleW(nullptr), nullptr);
}

}  // namespace

Window::Window(const std::wstring& caption, Size client, const WindowOptions& options)
    : Widget(CreateHidden(caption, client)), client_(client), options_(options) {
  FitClientArea();
}

void Window::SetCaption(const std::wstring& caption) { SetWindowTextW(hWnd(), caption.c_str()); }

void Window::SetMenuBar(const std::vector<MenuItem>& items) {
  menu_.Attach(hWnd(), items);
  FitClientArea();
}

// The border and the menu bar are measured, not computed: their sizes depend on the theme.
void Window::FitClientArea() {
  RECT outer{};
  RECT inner{};
  GetWindowRect(hWnd(), &outer);
  GetClientRect(hWnd(), &inner);
  POINT origin{};
  ClientToScreen(hWnd(), &origin);
  if (const auto& position = options_.position) {
    OffsetRect(&outer, ToPixels(position->x) - origin.x, ToPixels(position->y) - origin.y);
  }
  MoveWindow(hWnd(), outer.left, outer.top,
             outer.right - outer.left - inner.right + ToPixels(client_.width),
             outer.bottom - outer.top - inner.bottom + ToPixels(client_.height), FALSE);
}

bool Window::IsAlive() const { return loaded_ && !HasProgramEnded(); }

void Window::Show() {
  if (!IsAlive()) return;
  shown_ = true;
  const bool takesInput = IsWindowEnabled(hWnd());  // not while another window is modal
  ShowWindow(hWnd(), !takesInput ? SW_SHOWNA : IsIconic(hWnd()) ? SW_RESTORE : SW_SHOW);
  if (takesInput) SetForegroundWindow(hWnd());
}

void Window::ShowModal() {
  const ModalWait wait(this);
  Show();
  HandleEventsWhile([this] { return shown_; });
}

void Window::Hide() {
  shown_ = false;
  // Were the other windows still disabled, another program's window would come to the front.
  ModalWait::Release(this);
  ShowWindow(hWnd(), SW_HIDE);
  WakeEventLoop();
}

void Window::Close() {
  if (!IsAlive()) return;
  Unload();
  loaded_ = false;
  Hide();
}

void Window::Raise(const Event& event) const {
  if (event && IsAlive()) event();
}

LRESULT Window::Handle(const Message& message) {
  switch (message.id) {
    case WM_CLOSE:
      Close();
      return 0;
    case WM_COMMAND:
      if (message.lParam != 0) break;  // from a control
      if (IsWindowEnabled(hWnd())) Raise(menu_.Action(LOWORD(message.wParam)));
      return 0;
    case WM_SETFOCUS:
      RestoreFocus();
      return 0;
    case WM_MOUSEMOVE:
      if (HasDrawingAt({LOWORD(message.lParam), HIWORD(message.lParam)})) return 0;
      break;
    case WM_ERASEBKGND:
      return TRUE;  // Paint covers every pixel
    case WM_PAINT:
      Paint();
      return 0;
    case WM_PRINTCLIENT:  // a themed control asks what lies behind its corners
      PaintBackground(reinterpret_cast<HDC>(message.wParam));
      return 0;
  }
  return Widget::Handle(message);
}

// The drawings overlap, so they are put together off the screen.
void Window::Paint() {
  PAINTSTRUCT paint{};
  HDC screen = BeginPaint(hWnd(), &paint);
  const int width = ToPixels(client_.width);
  const int height = ToPixels(client_.height);
  const GdiObject bitmap(CreateCompatibleBitmap(screen, width, height));
  const Canvas canvas(bitmap);
  PaintBackground(canvas.dc());
  BitBlt(screen, 0, 0, width, height, canvas.dc(), 0, 0, SRCCOPY);
  EndPaint(hWnd(), &paint);
}

void Window::PaintBackground(HDC dc) const {
  const RECT all = ToPixels({0, 0, client_.width, client_.height});
  Fill(dc, all, options_.backColor ? ToNative(*options_.backColor) : GetSysColor(COLOR_BTNFACE));
  std::for_each(drawings_.rbegin(), drawings_.rend(),
                [dc](const Drawing* drawing) { drawing->Paint(dc); });
}

bool Window::HasDrawingAt(Point pixel) const {
  return std::ranges::any_of(drawings_, [&](const Drawing* it) { return it->Covers(pixel); });
}

void Window::RestoreFocus() {
  if (focus_ && focus_->CanTakeFocus()) {
    SetFocus(focus_->hWnd());
  } else {
    MoveFocus(false);
  }
}

// The system's dialog keyboard is of no use here: it ties the tab order to the stacking order.
void Window::MoveFocus(bool backwards) {
  std::vector<Control*> order = tabOrder_;
  if (backwards) std::ranges::reverse(order);
  if (const auto current = std::ranges::find(order, focus_); current != order.end()) {
    std::rotate(order.begin(), current + 1, order.end());
  }
  const auto next = std::ranges::find_if(order, &Control::CanTakeFocus);
  if (next != order.end()) SetFocus((*next)->hWnd());
}

}  // namespace ui
