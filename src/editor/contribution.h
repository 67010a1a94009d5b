#pragma once

#include <optional>
#include <string>

#include "library/paths.h"

// What the user has typed into the editor, and its way into the library's files.
// Objections and failures come as messages for the user.
struct Contribution {
  struct [[nodiscard]] Outcome {
    std::optional<std::wstring> failure;
    bool addedToOwnList = false;
  };

  // Why it cannot be stored as it is. Touches no file.
  [[nodiscard]] std::optional<std::wstring> Objection() const;

  // These two are for a contribution without an objection.
  bool IsForKnownGame() const;
  // Writes the game's file, then lists the game unless one of the shelf's lists has it.
  Outcome Write(bool known) const;

  library::Shelf shelf;
  std::wstring name;
  std::wstring text;
};
