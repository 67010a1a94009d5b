#include "app/toolkit/text_box.h"

#include <algorithm>
#include <cwchar>

#include "app/toolkit/native.h"

namespace ui {
namespace {

constexpr std::size_t kLongText = 16'384;
constexpr std::size_t kLongLine = 256;

DWORD StyleOf(const TextBoxOptions& options) {
  DWORD style = WS_TABSTOP | (options.multiLine ? ES_MULTILINE | ES_AUTOVSCROLL : ES_AUTOHSCROLL);
  if (options.align == Align::kCenter) style |= ES_CENTER;
  if (options.align == Align::kRight) style |= ES_RIGHT;
  if (options.locked) style |= ES_READONLY;
  if (options.scrollBar) style |= WS_VSCROLL;
  return style;
}

std::wstring ClipboardText(HWND reader) {
  std::wstring text;
  if (!OpenClipboard(reader)) return text;
  HANDLE memory = GetClipboardData(CF_UNICODETEXT);
  if (const auto* data = static_cast<const wchar_t*>(memory ? GlobalLock(memory) : nullptr)) {
    text.assign(data, wcsnlen(data, GlobalSize(memory) / sizeof(wchar_t)));
    GlobalUnlock(memory);
  }
  CloseClipboard();
  return text;
}

std::wstring WithBlanksForLineBreaks(std::wstring_view text) {
  std::wstring line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.substr(i).starts_with(L"\r\n")) continue;
    line += text[i] == L'\r' || text[i] == L'\n' ? L' ' : text[i];
  }
  return line;
}

// How much of a text goes on its first row: whole words if possible.
std::size_t FirstRowLength(HDC dc, std::wstring_view text, int width) {
  int fitting = 0;
  SIZE size{};
  GetTextExtentExPointW(dc, text.data(), static_cast<int>(text.size()), width, &fitting, nullptr,
                        &size);
  const std::wstring_view row = text.substr(0, std::max(fitting, 1));
  return std::min(row.rfind(L' '), row.size() - 1) + 1;
}

}  // namespace

TextBox::TextBox(Parent parent, const Rect& place, const std::wstring& text,
                 const TextBoxOptions& options)
    : Control(parent, place, {L"Edit", StyleOf(options), /*sunken=*/options.border, /*isBox=*/true},
              options.look),
      options_(options) {
  Send(EM_SETLIMITTEXT, 0);  // lifts the limit of 30,000 characters
  SetText(text);
}

std::wstring TextBox::Text() const {
  std::wstring text(GetWindowTextLengthW(hWnd()), L'\0');
  text.resize(GetWindowTextW(hWnd(), text.data(), static_cast<int>(text.size()) + 1));
  return text;
}

void TextBox::SetText(const std::wstring& text) {
  std::wstring shown = WithoutNuls(text);
  if (options_.multiLine && options_.locked && shown.size() > kLongText) {
    shown = WithLongLinesWrapped(shown);
  }
  SetWindowTextW(hWnd(), shown.c_str());
}

// Wine's wrapping takes time by the square of a line's length: many minutes for a megabyte.
std::wstring TextBox::WithLongLinesWrapped(std::wstring_view text) const {
  RECT room{};
  Send(EM_GETRECT, 0, reinterpret_cast<LPARAM>(&room));
  const Canvas canvas(font());

  std::wstring wrapped;
  while (!text.empty()) {
    const std::wstring_view start = text.substr(0, kLongLine);
    const std::size_t lineEnd = start.find(L'\n');
    const bool isLong = lineEnd == std::wstring_view::npos && start.size() < text.size();
    const std::size_t length = isLong ? FirstRowLength(canvas.dc(), start, room.right - room.left)
                                      : std::min(lineEnd, start.size() - 1) + 1;
    wrapped += text.substr(0, length);
    text.remove_prefix(length);
    if (isLong) wrapped += L"\r\n";
  }
  return wrapped;
}

LRESULT TextBox::Handle(const Message& message) {
  if (options_.multiLine) {
    if (message.id == WM_MOUSEWHEEL) {  // Windows scrolls only a box that has a scroll bar
      ScrollByWheel(GET_WHEEL_DELTA_WPARAM(message.wParam));
      return 0;
    }
  } else {
    // Shift+Insert can paste without a WM_PASTE.
    if (message.id == WM_PASTE ||
        (message.id == WM_KEYDOWN && message.wParam == VK_INSERT && IsKeyDown(VK_SHIFT))) {
      PasteAsOneLine();
      return 0;
    }
    if (message.id == WM_CHAR && message.wParam == L'\r') return 0;  // it would beep
  }
  return Control::Handle(message);
}

void TextBox::HandleNotification(unsigned code) {
  if (code == EN_CHANGE) Raise(onChange);
}

// The native paste drops everything after the first line break.
void TextBox::PasteAsOneLine() {
  const std::wstring line = WithBlanksForLineBreaks(ClipboardText(hWnd()));
  if (!line.empty() && !options_.locked) Send(EM_REPLACESEL, TRUE, line.c_str());
}

void TextBox::ScrollByWheel(int turn) {
  UINT linesPerNotch = 3;
  SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &linesPerNotch, 0);
  const bool byPages = linesPerNotch == WHEEL_PAGESCROLL;
  unusedTurn_ += turn * (byPages ? 1 : static_cast<int>(linesPerNotch));
  // Step by step, because EM_LINESCROLL would go on past the last page.
  for (; unusedTurn_ >= WHEEL_DELTA; unusedTurn_ -= WHEEL_DELTA) {
    Send(EM_SCROLL, byPages ? SB_PAGEUP : SB_LINEUP);
  }
  for (; unusedTurn_ <= -WHEEL_DELTA; unusedTurn_ += WHEEL_DELTA) {
    Send(EM_SCROLL, byPages ? SB_PAGEDOWN : SB_LINEDOWN);
  }
}

}  // namespace ui
