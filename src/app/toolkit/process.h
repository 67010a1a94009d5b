#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace ui {

// Another program. It runs on when this object goes.
class Process {
 public:
  // Starts exactly the file `program`, with no search and no shell, in a normal window.
  [[nodiscard]] static std::optional<Process> Start(const std::wstring& program,
                                                    std::wstring commandLine);

  bool EndsWithin(std::chrono::milliseconds time) const;

 private:
  struct Closer {
    void operator()(void* handle) const;
  };

  explicit Process(void* handle) : handle_(handle) {}

  std::unique_ptr<void, Closer> handle_;
};

std::wstring SystemFolder();

// A path to an existing file for a program that reads its command line in the system's code
// page: the path itself, or else its short form. Nothing when neither fits that code page.
std::optional<std::wstring> PathInSystemCodePage(const std::wstring& path);

}  // namespace ui
