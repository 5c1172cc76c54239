/*
 * Checks that a preferences file which fails to load is renamed aside, with its bytes unchanged,
 * before the next save writes a fresh file under the old name. The SetAside fixture uses
 * TempDataHome's per-test folder. Each case writes or links a file, runs a Load that must fail and
 * a Save that must succeed, then lists the set-aside copies by their name prefix. Cases cover
 * cut-short, non-UTF-8, NUL-bearing, deeply nested and oversized texts, repeated failures, a
 * linked file, a file repaired between load and save, an unreadable file, and a missing or sound
 * one.
 */
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "prefs/prefsclass.h"
#include "prefs/prefsfile.h"
#include "tempdatahome.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

class SetAside : public TempDataHome {
protected:
    // Returns the files set aside in the preferences folder, by name.
    std::vector<fs::path> setAside() const
    {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder())) {
            // Matching by this prefix leaves out Velmora.pref itself, so only names that extend
            // the prefix are counted.
            if (entry.path().filename().string().starts_with("Velmora.pref.unreadable-"))
                found.push_back(entry.path());
        }
        // Sorting gives a stable order, since directory_iterator returns entries in no set order.
        std::sort(found.begin(), found.end());
        return found;
    }

    // Loads, fails, saves: the way a start and a quit treat the file.
    void loadAndSave(const std::string& key) const
    {
        PrefsClass prefs("Velmora");
        // The failed Load marks the file as unusable; the Save after it is expected to move that
        // file aside and then write the fresh store.
        EXPECT_FALSE(prefs.Load());
        prefs.Set(key, 1);
        EXPECT_TRUE(prefs.Save());
    }
};

// The user's bytes survive whatever made them unusable; the new file takes
// the old name.
TEST_F(SetAside, UnusableFileIsMovedAsideBeforeTheNextSave)
{
    // Each text must make Load fail. The fourth nests 300 arrays, and the last wraps kMaximumSize
    // x characters in 11 more bytes, so it is 11 bytes over the limit.
    const std::string unusable[] = {
        R"({"WindowLTWH":[1,2,3,4],"mine":1)",                // cut short
        "{\"WindowLTWH\":[1,2,3,4],\"mine\":\"\xFF\"}",       // not UTF-8
        "{\"mine\":1}\0{}"s,                                  // a NUL inside
        "{\"mine\":" + std::string(300, '[') + std::string(300, ']') + "}",
        "{\"mine\":\"" + std::string(PrefsFile::kMaximumSize, 'x') + "\"}",
    };
    for (const auto& text : unusable) {
        SCOPED_TRACE(testing::PrintToString(text.substr(0, 40)));
        // Clearing the folder for each text keeps the previous round's copy from being counted, so
        // exactly one copy is expected.
        fs::remove_all(folder());
        writeFile(text);
        loadAndSave("fresh");
        const auto aside = setAside();
        ASSERT_EQ(aside.size(), 1u);
        // The copy must match byte for byte, including the embedded NUL and the invalid byte.
        EXPECT_TRUE(readFile(aside[0]) == text);
        PrefsClass reader("Velmora");
        ASSERT_TRUE(reader.Load());
        EXPECT_TRUE(reader.Has("fresh"));
    }
}

TEST_F(SetAside, EachUnusableFileGetsANameOfItsOwn)
{
    // None of these texts has a closing brace, so every load fails and three copies pile up; they
    // need distinct names, or one would overwrite another.
    for (const char* text : {"first {", "second {", "third {"}) {
        writeFile(text);
        loadAndSave("fresh");
    }
    const auto aside = setAside();
    ASSERT_EQ(aside.size(), 3u);
    std::vector<std::string> texts;
    for (const auto& path : aside)
        texts.push_back(readFile(path));
    // The contents are sorted because the test does not rely on the copies' name order following
    // the order they were written.
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"first {", "second {", "third {"}));
}

TEST_F(SetAside, FileBehindALinkIsSetAsideWhereItIs)
{
    // The link must stay a link, and the fresh store goes through it into elsewhere.pref. The copy
    // is expected beside that target and named after it, not in the preferences folder.
    const fs::path elsewhere = writeLinkedFile("{ mine");
    loadAndSave("fresh");
    EXPECT_TRUE(fs::is_symlink(file()));
    EXPECT_NE(readFile(elsewhere).find("fresh"), std::string::npos);
    bool found = false;
    for (const auto& entry : fs::directory_iterator(elsewhere.parent_path()))
        found |= entry.path().filename().string().starts_with("elsewhere.pref.unreadable-") && readFile(entry.path()) == "{ mine";
    EXPECT_TRUE(found);
}

TEST_F(SetAside, FileMadeSoundMeanwhileIsReplacedNotSetAside)
{
    // Load fails on this text, but the file is valid again by the time Save runs, so Save must
    // overwrite it without setting anything aside.
    writeFile("{ broken");
    PrefsClass prefs("Velmora");
    EXPECT_FALSE(prefs.Load());
    writeFile(R"({"other":1})");
    prefs.Set("fresh", 1);
    EXPECT_TRUE(prefs.Save());
    EXPECT_TRUE(setAside().empty());
}

TEST_F(SetAside, UnreadableFileIsSetAside)
{
    // The superuser can still read the file after all permission bits are removed, so the case
    // would prove nothing.
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser reads every file";
    writeFile(R"({"mine":1})");
    fs::permissions(file(), fs::perms::none);
    loadAndSave("fresh");
    ASSERT_EQ(setAside().size(), 1u);
    // The copy is read only after owner read is granted, since it may keep the no-permission mode.
    fs::permissions(setAside()[0], fs::perms::owner_read);
    EXPECT_EQ(readFile(setAside()[0]), R"({"mine":1})");
}

TEST_F(SetAside, NothingIsSetAsideWhenTheFileIsMissingOrSound)
{
    // This first round meets no file, so its failed Load has nothing to set aside. The second Load
    // succeeds, so neither save may leave a copy.
    loadAndSave("first");
    PrefsClass prefs("Velmora");
    ASSERT_TRUE(prefs.Load());
    EXPECT_TRUE(prefs.Save());
    EXPECT_TRUE(setAside().empty());
}

}  // namespace
