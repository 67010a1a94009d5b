#pragma once

#include <filesystem>
#include <sstream>

#include "support/user.h"

// Wine opens addresses with xdg-open, and the one in stand_ins/ writes them down.
class Browser {
 public:
  Browser() { std::filesystem::remove(kLog); }

  Texts Opened() const {
    Texts addresses;
    std::wistringstream log(FromAnsi(BytesOf(kLog).value_or("")));
    for (std::wstring line; std::getline(log, line);) addresses.push_back(line);
    return addresses;
  }

  Texts WaitFor(std::size_t count) const {
    WaitUntil([&] { return Opened().size() >= count; });
    return Opened();
  }

 private:
  static constexpr const wchar_t* kLog = L"C:\\opened.txt";
};
