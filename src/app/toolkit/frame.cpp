#include "app/toolkit/frame.h"

#include "app/toolkit/native.h"

namespace ui {

Frame::Frame(Parent parent, const Rect& place, const std::wstring& caption, const Look& look)
    : Control(parent, place, {L"Button", BS_GROUPBOX | WS_CLIPCHILDREN}, look), caption_(caption) {
  SetWindowTextW(hWnd(), WithLiteralAmpersands(caption).c_str());
}

// A native group box is only an outline: it has no surface to colour or to point at.
LRESULT Frame::Handle(const Message& message) {
  switch (message.id) {
    case WM_NCHITTEST:
      return HTCLIENT;
    case WM_LBUTTONDOWN:  // being a button at heart, it would take the focus
    case WM_LBUTTONDBLCLK:
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT paint{};
      Paint(BeginPaint(hWnd(), &paint));
      EndPaint(hWnd(), &paint);
      return 0;
    }
    case WM_PRINTCLIENT:
      Paint(reinterpret_cast<HDC>(message.wParam));
      return 0;
  }
  return Control::Handle(message);
}

void Frame::Paint(HDC dc) {
  constexpr int kIndent = 105;  // twips
  const int saved = SaveDC(dc);
  SelectObject(dc, font().get());
  TEXTMETRICW text{};
  GetTextMetricsW(dc, &text);

  RECT outline{};
  GetClientRect(hWnd(), &outline);
  FillRect(dc, &outline, static_cast<HBRUSH>(ApplyColors(dc)));
  outline.top += text.tmHeight / 2;
  DrawEdge(dc, &outline, EDGE_ETCHED, BF_RECT);

  const std::wstring padded = L' ' + caption_ + L' ';
  TextOutW(dc, ToPixels(kIndent), 0, padded.c_str(), static_cast<int>(padded.size()));
  RestoreDC(dc, saved);
}

}  // namespace ui
