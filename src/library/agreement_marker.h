// The marker remembers that the user has accepted the terms of use. Any content counts.
#pragma once

namespace library {

bool IsAgreementRecorded();

[[nodiscard]] bool RecordAgreement();

}  // namespace library
