/*
 * Builds the library's paths from one shared set of locations, which SetLocations replaces as a
 * whole. Paths are put together anew at each call, so a later change of locations shows in the
 * next path asked for.
 */
#include "library/paths.h"

#include "library/file_system.h"
#include "library/names.h"

namespace library {
namespace {

// Empty until SetLocations runs; a shelf's folder would then start with a bare backslash, at the
// root of the current drive.
Locations current;

}  // namespace

Locations StandardLocations() {
  const std::wstring userFolder = LocalAppDataFolder();
  return {
      .programFolder = ExecutableFolder(),
      .systemMarker = L"C:\\WINDOWS\\system32\\cheat.txt",
      .userMarker = userFolder.empty() ? L"" : userFolder + L"\\Tricklore\\cheat.txt",
  };
}

void SetLocations(Locations locations) { current = std::move(locations); }

const Locations& CurrentLocations() { return current; }

std::wstring Folder(Shelf shelf) {
  return current.programFolder + (shelf == Shelf::kCodes ? L"\\коды" : L"\\прохождение");
}

std::wstring ListFile(Shelf shelf) { return Folder(shelf) + L"\\список.txt"; }

std::wstring OwnListFile(Shelf shelf) {
  return Folder(shelf) +
         (shelf == Shelf::kCodes ? L"\\список ваших кодов.txt" : L"\\список ваших прохождений.txt");
}

std::optional<std::wstring> GameFile(Shelf shelf, const std::wstring& name) {
  // A name such as "..\x" would lead out of the shelf's folder.
  if (!IsPlainName(name)) return std::nullopt;
  return Folder(shelf) + L"\\" + name + L".txt";
}

std::wstring CounterFile() { return Folder(Shelf::kCodes) + L"\\свои.txt"; }

std::wstring VersionsFile() { return current.programFolder + L"\\версии.txt"; }

std::wstring ShortcutFile() { return current.programFolder + L"\\url.url"; }

bool IsReservedName(Shelf shelf, const std::wstring& name) {
  const std::optional<std::wstring> file = GameFile(shelf, name);
  // Whole paths are compared, so "СПИСОК" is reserved on both shelves, but "свои" just among the
  // codes, where the counter lies.
  return file && (IsSameName(*file, ListFile(shelf)) || IsSameName(*file, OwnListFile(shelf)) ||
                  IsSameName(*file, CounterFile()));
}

}  // namespace library
