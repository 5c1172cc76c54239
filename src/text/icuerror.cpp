/*
 * Converts a failing ICU status into an exception, so one line checks each ICU call.
 */
#include "text/icuerror.h"

#include <stdexcept>
#include <string>

namespace IcuError {

void throwIfFailed(UErrorCode status, const char* operation)
{
    if (U_FAILURE(status))
        throw std::runtime_error(std::string(operation) + " failed: " + u_errorName(status));
}

}  // namespace IcuError
