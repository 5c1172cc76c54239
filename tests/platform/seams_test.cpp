/*
 * Checks the platform seams. Each Install call swaps the default behaviour of message boxes,
 * localized strings or key state for a callable, and installing an empty callable brings the
 * default back. Every test ends by restoring the default, so the next test sees the uninstalled
 * behaviour.
 */
#include "platform/keyboard.h"
#include "platform/localizedstring.h"
#include "platform/messagebox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(PlatformSeams, InstalledMessageBoxReceivesTextAndDefaultComesBack)
{
    std::vector<std::string> shown;
    Platform::InstallMessageBox([&](const std::string& text) { shown.push_back(text); });
    Platform::MsgBox("é\nline");
    // An empty function removes the hook, so the next MsgBox takes the default path and shown
    // keeps its single entry.
    Platform::InstallMessageBox({});
    Platform::MsgBox("to stderr, not recorded");
    EXPECT_EQ(shown, std::vector<std::string>{"é\nline"});
}

TEST(PlatformSeams, LocalizedStringFallsBackToDefaultUntilALookupIsInstalled)
{
    // With no lookup installed the default text comes back for any key, even with an empty
    // language.
    EXPECT_EQ(Platform::LocalizedString("LocalizedMenu.kFile", "File", ""), "File");
    Platform::InstallLocalizedString(
        [](const std::string& key, const std::string&, const std::string& language) {
            return key + "@" + language;
        });
    EXPECT_EQ(Platform::LocalizedString("LocalizedMenu.kFile", "File", "ja"), "LocalizedMenu.kFile@ja");
    Platform::InstallLocalizedString({});
    EXPECT_EQ(Platform::LocalizedString("LocalizedMenu.kFile", "File", "ja"), "File");
}

TEST(PlatformSeams, KeysReadReleasedWithoutAKeyboard)
{
    EXPECT_FALSE(Platform::AsyncOptionKey());
    EXPECT_FALSE(Platform::AsyncCommandKey());
    Platform::InstallKeyboard([] { return true; }, [] { return false; });
    EXPECT_TRUE(Platform::AsyncOptionKey());
    EXPECT_FALSE(Platform::AsyncCommandKey());
    Platform::InstallKeyboard({}, {});
}
