#include "info/address_opener.h"

#include <tuple>

#include "app/house_style.h"
#include "library/paths.h"
#include "library/text_file.h"

using namespace std::chrono_literals;

AddressOpener::AddressOpener(std::wstring handler, std::chrono::milliseconds patience)
    : handler_(std::move(handler)), patience_(patience) {
  watch_.onTimer = [this] { Advance(); };
}

void AddressOpener::Open(const std::wstring& address) {
  waiting_.push_back(address);
  Advance();
}

void AddressOpener::Finish() {
  waiting_.clear();
  watch_.SetInterval(0);
  if (!running_) return;
  std::ignore = running_->EndsWithin(2s);  // the windows are gone, so nobody sees this wait
  EndTurn();
}

void AddressOpener::Advance() {
  if (running_ && (running_->EndsWithin(0ms) || Clock::now() >= deadline_)) EndTurn();
  while (!running_ && !waiting_.empty()) {
    const std::wstring address = std::move(waiting_.front());
    waiting_.pop_front();
    if (!Start(address)) {
      ReportError(L"Не удалось открыть адрес в браузере. Наберите его вручную:\n\n" + address);
    }
  }
  constexpr int kWatchInterval = 50;  // milliseconds
  watch_.SetInterval(running_ ? kWatchInterval : 0);
}

bool AddressOpener::Start(const std::wstring& address) {
  const std::wstring shortcut = library::ShortcutFile();
  if (!library::Replace(shortcut, {L"[InternetShortcut]", L"URL=" + address})) return false;

  // OpenURL takes the rest of the line for the path, so it gets no quotation marks.
  if (const std::optional<std::wstring> path = ui::PathInSystemCodePage(shortcut)) {
    running_ = ui::Process::Start(handler_, L"rundll32.exe shdocvw.dll,OpenURL " + *path);
  }
  deadline_ = Clock::now() + patience_;
  if (!running_) EndTurn();
  return running_.has_value();
}

void AddressOpener::EndTurn() {
  running_.reset();
  std::ignore = library::Remove(library::ShortcutFile());  // the next use replaces a leftover
}

AddressOpener& WebOpener() {
  // By its full path: a search would begin in the program folder, where downloads are unpacked.
  static AddressOpener opener(ui::SystemFolder() + L"\\rundll32.exe", 10s);
  return opener;
}
