#pragma once

#include <unicode/utypes.h>

namespace IcuError {

// Throws std::runtime_error naming operation and ICU's error when status
// reports a failure; warnings pass.
void throwIfFailed(UErrorCode status, const char* operation);

}  // namespace IcuError
