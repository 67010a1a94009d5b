#pragma once

#include <memory>

#include "app/toolkit/event_loop.h"

namespace ui {

// The one window of its class. Its first use loads it, hidden, and so does the first use after
// the user has closed it.
template <class WindowClass>
class Instance {
 public:
  WindowClass* operator->() { return &**this; }

  WindowClass& operator*() {
    if (!IsLoaded()) {
      const auto window = std::make_shared<WindowClass>();
      window_ = window;  // before Load, which may use this instance
      Adopt(window);
    }
    return *window_.lock();
  }

  bool IsLoaded() const {
    const auto window = window_.lock();
    return window && window->IsLoaded();
  }

 private:
  std::weak_ptr<WindowClass> window_;
};

}  // namespace ui
