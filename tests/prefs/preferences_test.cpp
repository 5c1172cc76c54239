/*
 * Tests the Preferences module over a temporary data home. Raed loads the file into pWindowLTWH
 * and pShowInvisibles, and Save writes them back beside the other stored members. Holding both the
 * option and command keys during Raed deletes the file. SetUp starts each test with empty
 * geometry, invisibles off and no keyboard, so both keys read as released.
 */
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/keyboard.h"
#include "prefs/preferences.h"
#include "tempdatahome.h"

namespace {

namespace fs = std::filesystem;
using Geometry = std::vector<std::int64_t>;

// The geometry Raed puts in place when there is no file, or when the file or its geometry member
// is unusable.
const Geometry kDefaults{10, 50, 700, 295};
// The geometry each gesture case writes to the file; Raed keeps it whenever the file survives.
const Geometry kSaved{120, 96, 700, 295};

class PreferencesModule : public TempDataHome {
protected:
    void SetUp() override
    {
        TempDataHome::SetUp();
        // Cleared so each test sees only what Raed puts there; a sound file without the member
        // leaves it empty, as the "{}" case shows.
        Preferences::pWindowLTWH().clear();
        Preferences::pShowInvisibles() = false;
        // Without a keyboard both keys read as released, so Raed sees the reset gesture only where
        // a test installs one.
        Platform::InstallKeyboard({}, {});
    }

    void TearDown() override
    {
        Platform::InstallKeyboard({}, {});
        TempDataHome::TearDown();
    }
};

TEST_F(PreferencesModule, FirstRunCreatesTheFolderAndQuittingWritesTheFile)
{
    // With no file, Raed creates the folder but no file, and the store holds no geometry member
    // until Save.
    Preferences::Raed();
    EXPECT_TRUE(fs::is_directory(folder()));
    EXPECT_FALSE(fs::exists(file()));
    EXPECT_EQ(Preferences::pWindowLTWH(), kDefaults);
    EXPECT_FALSE(Preferences::Prefs()->Has("WindowLTWH"));

    Preferences::pWindowLTWH() = {120, 96, 700, 295};
    Preferences::Save();
    // The expanded layout: two-space indent, one array element per line and a final newline.
    EXPECT_EQ(readFile(file()),
              "{\n  \"WindowLTWH\": [\n    120,\n    96,\n    700,\n    295\n  ]\n}\n");
}

struct RaedCase {
    const char* fileText;
    Geometry expected;
    bool hasMember;
};

TEST_F(PreferencesModule, RaedTakesTheGeometryOnlyFromASoundFile)
{
    // The first group loads as given: four or five values are accepted, numeric strings count, and
    // fractions are truncated toward zero. The last group falls back to kDefaults and stores no
    // member. This happens with three or no values, a non-array, or non-numeric elements. It also
    // happens with values from the int64 maximum upward, or a negative third or fourth value.
    const RaedCase cases[] = {
        {R"({"WindowLTWH":[120,96,700,295]})", {120, 96, 700, 295}, true},
        {R"({"WindowLTWH":[1,2,3,4,5]})", {1, 2, 3, 4, 5}, true},
        {R"({"WindowLTWH":["120","96","700","295"]})", {120, 96, 700, 295}, true},
        {R"({"WindowLTWH":[10.9,-3.7,700,295]})", {10, -3, 700, 295}, true},
        {R"({"WindowLTWH":[-1500,-20,0,0]})", {-1500, -20, 0, 0}, true},
        {"{}", {}, false},  // loads fine, so no defaults either
        {R"({"Other":true})", {}, false},
        // Unusable geometry counts as no file: defaults, and no member.
        {"{", kDefaults, false},
        {"[120,96,700,295]", kDefaults, false},
        {R"({"WindowLTWH":[1,2,3]})", kDefaults, false},
        {R"({"WindowLTWH":[]})", kDefaults, false},
        {R"({"WindowLTWH":"120,96,700,295"})", kDefaults, false},
        {R"({"WindowLTWH":{"l":1,"t":2,"w":3,"h":4}})", kDefaults, false},
        {R"({"WindowLTWH":[true,1,700,295]})", kDefaults, false},
        {R"({"WindowLTWH":[null,1,700,295]})", kDefaults, false},
        {R"({"WindowLTWH":["a","b","c","d"]})", kDefaults, false},
        {R"({"WindowLTWH":[18446744073709551615,0,700,295]})", kDefaults, false},
        {R"({"WindowLTWH":[9223372036854775807,0,700,295]})", kDefaults, false},
        {R"({"WindowLTWH":[1e19,0,700,295]})", kDefaults, false},
        {R"({"WindowLTWH":["1e30","0","700","295"]})", kDefaults, false},
        {R"({"WindowLTWH":[0,0,-700,295]})", kDefaults, false},
        {R"({"WindowLTWH":[0,0,700,-1]})", kDefaults, false},
    };
    for (const auto& [fileText, expected, hasMember] : cases) {
        SCOPED_TRACE(fileText);
        writeFile(fileText);
        Preferences::pWindowLTWH().clear();
        Preferences::Raed();
        EXPECT_EQ(Preferences::pWindowLTWH(), expected);
        EXPECT_EQ(Preferences::Prefs()->Has("WindowLTWH"), hasMember);
    }
}

TEST_F(PreferencesModule, SaveAddsTheGeometryBesideOtherMembers)
{
    writeFile(R"({"Other":true})");
    Preferences::Raed();
    Preferences::pWindowLTWH() = {1, 2, 700, 295};
    Preferences::Save();
    EXPECT_EQ(readFile(file()),
              "{\n  \"Other\": true,\n  \"WindowLTWH\": [\n    1,\n    2,\n    700,\n    295\n  ]\n}\n");
}

TEST_F(PreferencesModule, SaveSetsADamagedFileAsideAndWritesASoundOne)
{
    writeFile("{\"WindowLTWH\":[1,2");
    Preferences::Raed();
    // Save after a damaged load moves the old file aside under the preferences file name plus
    // ".unreadable-" and writes a sound one. The loop counts exactly one such copy holding the
    // original bytes.
    Preferences::Save();
    int setAside = 0;
    for (const auto& entry : fs::directory_iterator(folder()))
        setAside += entry.path().filename().string().starts_with("Velmora.pref.unreadable-")
            && readFile(entry.path()) == "{\"WindowLTWH\":[1,2";
    EXPECT_EQ(setAside, 1);
    Preferences::pWindowLTWH().clear();
    Preferences::Raed();
    EXPECT_EQ(Preferences::pWindowLTWH(), kDefaults);
    // The rewritten file stores the default geometry, so the member is now present.
    EXPECT_TRUE(Preferences::Prefs()->Has("WindowLTWH"));
}

TEST_F(PreferencesModule, RaedTakesShowInvisiblesOnlyFromATrueBoolean)
{
    struct Case {
        const char* fileText;
        bool expected;
    };
    // Only the JSON value true under the exact key turns the flag on. Strings, numbers, null,
    // other letter case and a damaged file all leave it false.
    const Case cases[] = {
        {R"({"ShowInvisibles":true})", true},
        {R"({"ShowInvisibles":false})", false},
        {R"({"WindowLTWH":[120,96,700,295],"ShowInvisibles":true})", true},
        {R"({"WindowLTWH":[0,0,-700,295],"ShowInvisibles":true})", true},  // bad geometry spoils nothing else
        {R"({"WindowLTWH":[120,96,700,295]})", false},
        {R"({"ShowInvisibles":"true"})", false},
        {R"({"ShowInvisibles":1})", false},
        {R"({"ShowInvisibles":null})", false},
        {R"({"showinvisibles":true})", false},  // keys are exact
        {R"({"ShowInvisibles":true)", false},   // damaged file
    };
    for (const auto& [fileText, expected] : cases) {
        SCOPED_TRACE(fileText);
        writeFile(fileText);
        // Starting from the opposite value proves Raed sets the flag in every case instead of
        // leaving it untouched.
        Preferences::pShowInvisibles() = !expected;
        Preferences::Raed();
        EXPECT_EQ(Preferences::pShowInvisibles(), expected);
    }
}

TEST_F(PreferencesModule, ShowInvisiblesIsSavedBesideTheOtherMembersUntouched)
{
    // A ShowInvisibles value that is not a boolean reads as false; Save then replaces it while
    // keeping Other and the geometry where they were.
    writeFile(R"({"Other":[1,"x"],"ShowInvisibles":"yes","WindowLTWH":[5,6,700,295]})");
    Preferences::Raed();
    EXPECT_FALSE(Preferences::pShowInvisibles());
    Preferences::pShowInvisibles() = true;
    Preferences::Save();
    EXPECT_EQ(readFile(file()),
              "{\n  \"Other\": [\n    1,\n    \"x\"\n  ],\n  \"ShowInvisibles\": true,\n"
              "  \"WindowLTWH\": [\n    5,\n    6,\n    700,\n    295\n  ]\n}\n");

    Preferences::pShowInvisibles() = false;
    Preferences::Raed();
    EXPECT_TRUE(Preferences::pShowInvisibles());

    // Turned off again, the member says so rather than vanishing.
    Preferences::pShowInvisibles() = false;
    Preferences::Save();
    Preferences::Raed();
    EXPECT_TRUE(Preferences::Prefs()->Has("ShowInvisibles"));
    EXPECT_FALSE(Preferences::pShowInvisibles());
}

TEST_F(PreferencesModule, ResetGestureTurnsShowInvisiblesOff)
{
    writeFile(R"({"ShowInvisibles":true})");
    // Both keys held make Raed reset, so the true stored in the file is not applied.
    Platform::InstallKeyboard([] { return true; }, [] { return true; });
    Preferences::Raed();
    EXPECT_FALSE(Preferences::pShowInvisibles());
}

struct GestureCase {
    bool option;
    bool command;
    bool deletes;
    int commandReads;
};

TEST_F(PreferencesModule, AltAndCtrlHeldTogetherDeleteTheFile)
{
    // The command key is read only once the option key is seen held, so its reader runs once or
    // not at all.
    const GestureCase cases[] = {
        {true, true, true, 1},
        {true, false, false, 1},
        {false, true, false, 0},  // Ctrl is not even read while Alt is up
        {false, false, false, 0},
    };
    for (const auto& [option, command, deletes, commandReads] : cases) {
        SCOPED_TRACE(testing::Message() << "option " << option << ", command " << command);
        writeFile(R"({"WindowLTWH":[120,96,700,295]})");
        int reads = 0;
        Platform::InstallKeyboard([option = option] { return option; },
                                  [command = command, &reads] { ++reads; return command; });
        Preferences::pWindowLTWH().clear();
        Preferences::Raed();
        EXPECT_EQ(reads, commandReads);
        EXPECT_EQ(fs::exists(file()), !deletes);
        // A deleted file means kDefaults and no stored member; otherwise the saved geometry loads.
        EXPECT_EQ(Preferences::pWindowLTWH(), deletes ? kDefaults : kSaved);
        EXPECT_EQ(Preferences::Prefs()->Has("WindowLTWH"), !deletes);
    }
}

}  // namespace
