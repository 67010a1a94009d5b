// Where each file lies.
#pragma once

#include <optional>
#include <string>

namespace library {

struct Locations {
  std::wstring programFolder;
  std::wstring systemMarker;  // the agreement marker
  std::wstring userMarker;    // its second place, for a user who may not write the first
};

Locations StandardLocations();

// Must come before any path is asked for.
void SetLocations(Locations locations);
const Locations& CurrentLocations();

// The library's two folders. Each holds a file for every game, and two lists of games.
enum class Shelf { kCodes, kWalkthroughs };

std::wstring Folder(Shelf shelf);
std::wstring ListFile(Shelf shelf);
std::wstring OwnListFile(Shelf shelf);

// Nothing for a name that is not plain.
std::optional<std::wstring> GameFile(Shelf shelf, const std::wstring& name);

std::wstring CounterFile();
std::wstring VersionsFile();
std::wstring ShortcutFile();

// Whether the file of a game so named would be one of the shelf's lists, or the counter.
bool IsReservedName(Shelf shelf, const std::wstring& name);

}  // namespace library
