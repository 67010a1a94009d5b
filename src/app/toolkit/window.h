// A fixed-size top-level window. Derive from it, and declare its controls as members, front to
// back. The object lives while the window is loaded; an Instance creates it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/toolkit/menu.h"
#include "app/toolkit/style.h"
#include "app/toolkit/widget.h"

namespace ui {

class Control;
class Drawing;

struct WindowOptions {
  std::optional<Point> position;  // of the client area on the screen; the system's choice if none
  std::optional<Color> backColor;
};

class Window : public Widget {
 public:
  void SetCaption(const std::wstring& caption);

  // Brings the window to the front, with the focus where it last was.
  void Show();
  // Returns once the window is hidden or closed. Until then the other windows take no input.
  void ShowModal();
  // The window stays loaded, and its timers run on.
  void Hide();

  bool IsShown() const { return shown_; }
  // False once the close box was used. The object lasts until its running handlers have returned.
  bool IsLoaded() const { return loaded_; }
  // Whether its handlers and timers may still run.
  bool IsAlive() const;

  const Menu& MenuBar() const { return menu_; }

 protected:
  Window(const std::wstring& caption, Size client, const WindowOptions& options = {});

  virtual void Load() {}
  virtual void Unload() {}

  void SetMenuBar(const std::vector<MenuItem>& items);
  // Without it, Tab visits the controls in the order of their declaration.
  void SetTabOrder(std::vector<Control*> controls) { tabOrder_ = std::move(controls); }

 private:
  friend class Control;
  friend class Drawing;
  friend void Adopt(const std::shared_ptr<Window>& window);

  std::intptr_t Handle(const Message& message) override;
  void Raise(const Event& event) const override;

  void Close();
  void FitClientArea();
  void Paint();
  void PaintBackground(HDC__* dc) const;
  bool HasDrawingAt(Point pixel) const;
  void RestoreFocus();
  void MoveFocus(bool backwards);

  Size client_;
  WindowOptions options_;
  Menu menu_;
  std::vector<Control*> tabOrder_;
  std::vector<const Drawing*> drawings_;
  Control* focus_ = nullptr;
  bool shown_ = false;
  bool loaded_ = true;
};

}  // namespace ui
