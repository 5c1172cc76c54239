/*
 * A gtest fixture that swaps the platform message box and localized-string lookup for recorders,
 * so tests can assert on what was shown and which keys and languages were asked for.
 */
#pragma once

#include "platform/localizedstring.h"
#include "platform/messagebox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Records every message box and localized-string lookup of a test instead
// of showing or translating anything.
class MessageRecorder : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both hooks capture this, so they write into this fixture's vectors.
        Platform::InstallMessageBox([this](const std::string& text) { messages.push_back(text); });
        Platform::InstallLocalizedString(
            [this](const std::string& key, const std::string& defaultText, const std::string& language) {
                // Each lookup is stored as "key|language"; the default text is returned, so the
                // code under test sees untranslated strings.
                lookups.push_back(key + "|" + language);
                return defaultText;
            });
    }

    void TearDown() override
    {
        // Replaces both hooks with empty functions, so nothing keeps calling into this fixture
        // after it is destroyed.
        Platform::InstallMessageBox({});
        Platform::InstallLocalizedString({});
    }

    std::vector<std::string> messages;
    std::vector<std::string> lookups;
};
