// Game names, which are also the stems of the games' file names.
#pragma once

#include <string_view>

namespace library {

// Only a plain name, one without \ / and :, may be joined into a path or written into a list.
bool IsPlainName(std::wstring_view name);

// False for a name that Windows refuses, takes for a device, or would cut short.
bool CanNameFile(std::wstring_view name);

// Equality with letter case ignored, for every letter that the code page has.
bool IsSameName(std::wstring_view one, std::wstring_view other);

}  // namespace library
