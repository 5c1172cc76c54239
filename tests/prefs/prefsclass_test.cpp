/*
 * Tests PrefsClass against a temporary data home. Keys are exact, and values keep their kind and
 * member order through Save and Load. The tests also fix how Load, Save and Remove handle missing,
 * blank, unusable, linked or misplaced files. A failed Load keeps the earlier content, and Save
 * before any Load writes nothing.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "prefs/prefsclass.h"
#include "tempdatahome.h"

namespace {

namespace fs = std::filesystem;
using Json = Variant::Json;
using PrefsStore = TempDataHome;

TEST_F(PrefsStore, KeysDifferingOnlyInLetterCaseAreAbsent)
{
    PrefsClass prefs("Velmora");
    prefs.Set("WindowLTWH", 1);
    EXPECT_TRUE(prefs.Has("WindowLTWH"));
    // Lookup does not fold letter case, and Get of such a key throws with the key quoted in the
    // message.
    EXPECT_FALSE(prefs.Has("windowltwh"));
    try {
        prefs.Get("windowltwh");
        FAIL() << "Get of an absent key returned";
    } catch (const PreferenceNotFoundException& missing) {
        EXPECT_STREQ(missing.what(), "Preference value 'windowltwh' does not exist.");
    }
    EXPECT_THROW(prefs.GetArrayInteger("WINDOWLTWH"), PreferenceNotFoundException);
}

TEST_F(PrefsStore, MemberStyleAccessIsGetAndSet)
{
    PrefsClass prefs("Velmora");
    prefs["Answer"] = 42;
    EXPECT_EQ(static_cast<Variant>(prefs["Answer"]).integerValue(), 42);
    const PrefsClass& readOnly = prefs;
    // The const operator[] cannot insert, so an absent key throws.
    EXPECT_THROW(readOnly["Question"], PreferenceNotFoundException);
}

TEST_F(PrefsStore, ValuesSurviveSaveAndLoadAsTheirOwnKinds)
{
    // The integer lies just beyond 2^53 in magnitude, so it only compares equal if it survives as
    // an integer rather than through a double.
    const std::pair<const char*, Variant> values[] = {
        {"integer", Variant(std::int64_t{-9007199254740993})},
        {"number", Variant(2.5)},
        {"flag", Variant(true)},
        {"text", Variant("caf\xC3\xA9")},  // U+00E9 LATIN SMALL LETTER E WITH ACUTE
        {"nothing", Variant()},
        {"array", Variant(std::vector<std::int64_t>{120, 96, 700, 295})},
        {"object", Variant::FromJson(Json::parse(R"({"b":[1,"x"],"a":null})"))},
    };
    PrefsClass writer("Velmora");
    // No file exists yet, so Load fails, but it still locates the folder that the following Save
    // needs.
    ASSERT_FALSE(writer.Load());
    for (const auto& [key, value] : values)
        writer.Set(key, value);
    ASSERT_TRUE(writer.Save());

    PrefsClass reader("Velmora");
    ASSERT_TRUE(reader.Load());
    for (const auto& [key, value] : values) {
        SCOPED_TRACE(key);
        EXPECT_EQ(reader.Get(key), value);
    }
    // Members keep their order, nested ones included.
    EXPECT_EQ(reader.Get("object").jsonValue().dump(), R"({"b":[1,"x"],"a":null})");
}

TEST_F(PrefsStore, WritesTheExpandedLayout)
{
    PrefsClass prefs("Velmora");
    prefs.Load();
    prefs.Set("WindowLTWH", std::vector<std::int64_t>{120, 96, 700, 295});
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(readFile(file()),
              "{\n  \"WindowLTWH\": [\n    120,\n    96,\n    700,\n    295\n  ]\n}\n");
}

TEST_F(PrefsStore, SaveBeforeTheFileIsLocatedWritesNothing)
{
    PrefsClass prefs("Velmora");
    prefs.Set("a", 1);
    // With no Load run, Save has no location and creates neither folder nor file.
    EXPECT_FALSE(prefs.Save());
    EXPECT_FALSE(fs::exists(folder()));
}

TEST_F(PrefsStore, LoadOfAMissingFileCreatesTheFolderForALaterSave)
{
    PrefsClass prefs("Velmora");
    prefs.Set("kept", "yes");
    EXPECT_FALSE(prefs.Load());
    EXPECT_TRUE(fs::is_directory(folder()));
    EXPECT_FALSE(fs::exists(file()));
    // A failed Load leaves members set earlier in memory.
    EXPECT_EQ(prefs.Get("kept").textValue(), "yes");

    EXPECT_TRUE(prefs.Save());
    EXPECT_TRUE(fs::is_regular_file(file()));
}

TEST_F(PrefsStore, SavingTwiceLeavesOneFileWithTheCurrentContent)
{
    PrefsClass prefs("Velmora");
    prefs.Load();
    prefs.Set("n", 1);
    ASSERT_TRUE(prefs.Save());
    prefs.Set("n", 2);
    ASSERT_TRUE(prefs.Save());

    // A single entry means the second save left no temporary or backup file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder()), fs::directory_iterator()), 1);
    PrefsClass reader("Velmora");
    ASSERT_TRUE(reader.Load());
    EXPECT_EQ(reader.Get("n").integerValue(), 2);
}

TEST_F(PrefsStore, RemoveDeletesTheFileAndSaveWritesTheMemoryBack)
{
    writeFile(R"({"a":1})");
    PrefsClass prefs("Velmora");
    ASSERT_TRUE(prefs.Load());
    // Remove deletes only the file; memory keeps its members, so Save can write them back.
    prefs.Remove();
    EXPECT_FALSE(fs::exists(file()));
    EXPECT_EQ(prefs.Get("a").integerValue(), 1);

    ASSERT_TRUE(prefs.Save());
    PrefsClass reader("Velmora");
    ASSERT_TRUE(reader.Load());
    EXPECT_EQ(reader.Get("a").integerValue(), 1);
}

TEST_F(PrefsStore, RemoveWithoutTheFolderCreatesNothingAndLeavesSaveUnable)
{
    PrefsClass prefs("Velmora");
    // Remove without a located folder creates none, and a later Save still fails.
    prefs.Remove();
    EXPECT_FALSE(fs::exists(folder()));
    EXPECT_FALSE(prefs.Save());
    EXPECT_FALSE(fs::exists(folder()));
}

TEST_F(PrefsStore, LoadReplacesTheContentAsAWhole)
{
    writeFile(R"({"fromFile":1})");
    PrefsClass prefs("Velmora");
    prefs.Set("inMemory", 1);
    // A successful Load replaces earlier members instead of merging with them.
    ASSERT_TRUE(prefs.Load());
    EXPECT_TRUE(prefs.Has("fromFile"));
    EXPECT_FALSE(prefs.Has("inMemory"));
}

TEST_F(PrefsStore, BlankFileIsAnEmptyStore)
{
    // An empty file or whitespace alone loads as an empty object and clears earlier members.
    const char* blanks[] = {"", "   ", " \n\t\r\n ", "\n{}\n"};
    for (const char* text : blanks) {
        SCOPED_TRACE(testing::PrintToString(std::string(text)));
        writeFile(text);
        PrefsClass prefs("Velmora");
        prefs.Set("earlier", 1);
        EXPECT_TRUE(prefs.Load());
        EXPECT_FALSE(prefs.Has("earlier"));
    }
}

TEST_F(PrefsStore, UnusableFileKeepsTheEarlierContentAndStaysOnDisk)
{
    const std::string unusable[] = {
        "{",
        R"({"a":1} trailing)",
        "[120,96,700,295]",        // valid JSON, but not an object
        "42",
        "\"text\"",
        "null",
        "{\"n\":1e999}",           // beyond any double
        "\xFF\xFE{}",              // not UTF-8
        std::string("{\"a\":1}\0garbage", 15),  // a NUL does not end the text
        std::string(100000, '[') + std::string(100000, ']'),
    };
    for (const auto& text : unusable) {
        SCOPED_TRACE(text.substr(0, 40));
        writeFile(R"({"WindowLTWH":[1,2,3,4]})");
        PrefsClass prefs("Velmora");
        ASSERT_TRUE(prefs.Load());
        writeFile(text);
        // The failed Load keeps what the first Load read and leaves the unusable file byte for
        // byte on disk.
        EXPECT_FALSE(prefs.Load());
        EXPECT_EQ(prefs.GetArrayInteger("WindowLTWH"), (std::vector<std::int64_t>{1, 2, 3, 4}));
        EXPECT_EQ(readFile(file()), text);
    }
}

TEST_F(PrefsStore, FolderInPlaceOfTheFileIsNotLoadedNorRemoved)
{
    // A directory at the file's path makes Load and Save fail, and Remove leaves it standing.
    fs::create_directories(file());
    PrefsClass prefs("Velmora");
    EXPECT_FALSE(prefs.Load());
    prefs.Remove();
    EXPECT_TRUE(fs::is_directory(file()));
    EXPECT_FALSE(prefs.Save());
    EXPECT_TRUE(fs::is_directory(file()));
}

TEST_F(PrefsStore, FileBehindASymbolicLinkIsReadAndWrittenThroughIt)
{
    const fs::path elsewhere = writeLinkedFile(R"({"a":1})");

    PrefsClass prefs("Velmora");
    ASSERT_TRUE(prefs.Load());
    EXPECT_EQ(prefs.Get("a").integerValue(), 1);
    prefs.Set("a", 2);
    ASSERT_TRUE(prefs.Save());
    // Save writes through the link: the link remains and its target gets the new value.
    EXPECT_TRUE(fs::is_symlink(file()));
    EXPECT_NE(readFile(elsewhere).find("2"), std::string::npos);
}

TEST_F(PrefsStore, RemoveDeletesTheFileBehindALinkAndSaveWritesItBack)
{
    const fs::path elsewhere = writeLinkedFile(R"({"a":1})");

    PrefsClass prefs("Velmora");
    ASSERT_TRUE(prefs.Load());
    prefs.Remove();
    // Remove deletes the target but keeps the link, so the later Save recreates the target through
    // it.
    EXPECT_FALSE(fs::exists(elsewhere));
    EXPECT_TRUE(fs::is_symlink(file()));
    EXPECT_FALSE(prefs.Load());

    ASSERT_TRUE(prefs.Save());
    EXPECT_TRUE(fs::is_symlink(file()));
    EXPECT_NE(readFile(elsewhere).find("1"), std::string::npos);
}

}  // namespace
