#pragma once

#include <chrono>
#include <deque>
#include <optional>
#include <string>

#include "app/toolkit/process.h"
#include "app/toolkit/timer.h"

inline constexpr const wchar_t* kSiteAddress = L"https://tricklore.example";

// Opens web addresses in the user's browser by handing Windows an internet shortcut file.
// There is only one such file, so the addresses take turns. Nobody waits for them.
class AddressOpener {
 public:
  // `handler` is rundll32. One that outlasts `patience` is taken to have read the file.
  AddressOpener(std::wstring handler, std::chrono::milliseconds patience);

  void Open(const std::wstring& address);

  // For the end of the program: leaves no shortcut file behind.
  void Finish();

 private:
  using Clock = std::chrono::steady_clock;

  void Advance();
  [[nodiscard]] bool Start(const std::wstring& address);
  void EndTurn();

  std::wstring handler_;
  std::chrono::milliseconds patience_;
  std::deque<std::wstring> waiting_;
  std::optional<ui::Process> running_;
  Clock::time_point deadline_;
  ui::Timer watch_;
};

// The opener that the windows share.
AddressOpener& WebOpener();
