#pragma once

#include <stdexcept>
#include <string>

// Raised when the preferences store is asked for a key it does not hold.
class PreferenceNotFoundException : public std::runtime_error {
public:
    // Makes the exception for the missing key.
    explicit PreferenceNotFoundException(const std::string& key)
        : std::runtime_error("Preference value '" + key + "' does not exist.")
    {
    }
};
