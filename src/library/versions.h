// The versions file holds three lines: the versions of the program, of the codes archive and of
// the walkthrough archive.
#pragma once

#include <array>

namespace library {

inline constexpr std::array kDefaultVersions = {L"1", L"1", L"0"};

}  // namespace library
