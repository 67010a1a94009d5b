/*
 * Keeps the agreement as a file with text in it, in a system folder or, failing that, in the
 * user's own.
 */
#include "library/agreement_marker.h"

#include <tuple>

#include "library/paths.h"
#include "library/text_file.h"

namespace library {
namespace {

bool WriteMarker(const std::wstring& path) { return Replace(path, {L"adsadsadf"}).written; }

}  // namespace

bool IsAgreementRecorded() {
  const Locations& at = CurrentLocations();
  // An unreadable marker yields empty text, and so counts as no agreement.
  return !Read(at.systemMarker).IsEmptyOrMissing() || !Read(at.userMarker).IsEmptyOrMissing();
}

bool RecordAgreement() {
  const Locations& at = CurrentLocations();
  if (WriteMarker(at.systemMarker)) return true;
  // Empty when Windows named no local folder for the user.
  if (at.userMarker.empty()) return false;
  std::ignore = CreateFolder(FolderOf(at.userMarker));  // it may be there already
  return WriteMarker(at.userMarker);
}

}  // namespace library
