#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "prefs/prefsclass.h"
#include "prefs/prefsfile.h"
#include "prefs/prefsjson.h"
#include "tempdatahome.h"
#include "text/regex.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using PrefsLoad = TempDataHome;

// A file of members "k0": 0, "k1": 1, ... "k10": 0, ... in the compact form.
std::string fileOfMembers(std::size_t count)
{
    std::string text = "{";
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0)
            text += ',';
        text += "\"k" + std::to_string(i) + "\":" + std::to_string(i % 10);
    }
    return text + "}";
}

// A million members: with a lookup per inserted member (n² comparisons)
// loading and changing them would run for a quarter of an hour; in linear
// time it is a fraction of a second.
TEST_F(PrefsLoad, AMillionMembersLoadInFileOrder)
{
    constexpr std::size_t kMembers = 1u << 20;
    writeFile(fileOfMembers(kMembers));
    PrefsClass prefs("Velmora");
    ASSERT_TRUE(prefs.Load());
    EXPECT_EQ(prefs.Get("k1").integerValue(), 1);
    EXPECT_EQ(prefs.Get("k" + std::to_string(kMembers - 1)).integerValue(), static_cast<std::int64_t>((kMembers - 1) % 10));
    EXPECT_FALSE(prefs.Has("k" + std::to_string(kMembers)));

    // The first change builds the whole store from the text.
    prefs.Set("k1", 7);
    EXPECT_EQ(prefs.Get("k1").integerValue(), 7);
    EXPECT_EQ(prefs.Get("k" + std::to_string(kMembers - 1)).integerValue(), static_cast<std::int64_t>((kMembers - 1) % 10));
}

// A loaded file's members are read from its text only when asked for:
// each reads as the whole file parsed would (escaped names, the last value
// of a repeated name, repeats inside, every number form), and a save writes
// every member the file held.
TEST_F(PrefsLoad, MembersReadOnDemandAgreeWithTheWholeFileAndAllAreSaved)
{
    const std::string text = " \f{\"a\":1,\"W\\u0069ndow\":[1,2],\"a\":{\"y\":1,\"y\":2},\"n\":-0,"
        "\"f\":1.50,\"e\":1E2,\"big\":18446744073709551615,\"s\":\"\\u00e9\\\"\\n\","
        "\"t\":true,\"z\":null,\"\\u0061b\":\"x\",\"\":{}}\n";
    writeFile(text);
    const auto parsed = PrefsJson::ParseObject(text);
    ASSERT_TRUE(parsed);
    PrefsClass prefs("Velmora");
    ASSERT_TRUE(prefs.Load());
    for (const auto& [key, value] : parsed->items()) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(prefs.Has(key));
        EXPECT_EQ(prefs.Get(key), Variant::FromJson(value));
    }
    EXPECT_TRUE(prefs.Has("Window"));
    EXPECT_FALSE(prefs.Has("W\\u0069ndow"));  // a name is what its escapes stand for
    EXPECT_FALSE(prefs.Has("A"));
    EXPECT_THROW(prefs.Get("window"), PreferenceNotFoundException);

    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(readFile(file()), PrefsJson::ExpandedText(*parsed));
    prefs.Set("added", 1);
    ASSERT_TRUE(prefs.Save());
    auto changed = *parsed;
    changed["added"] = 1;
    EXPECT_EQ(readFile(file()), PrefsJson::ExpandedText(changed));
}

TEST(PrefsJson, KeepsFileOrderAndTheFirstPlaceOfARepeatedName)
{
    const auto parsed = PrefsJson::ParseObject(R"({"b":1,"a":{"y":1,"x":2,"y":3},"b":2,"c":[1,{"d":1}]})");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->dump(), R"({"b":2,"a":{"y":3,"x":2},"c":[1,{"d":1}]})");
}

// Whatever Save writes, Load reads back, and the other way round: a file
// is usable exactly when the parser accepts all of it as an object.
TEST(PrefsJson, LoadAndSaveAgreeOnValidText)
{
    const std::string refused[] = {
        "{\"a\":1}\0garbage"s,          // a NUL does not end the text
        "{\"a\":\"x\0y\"}"s,            // nor may it stand raw inside a string
        "{\"a\":1}garbage",
        "{\"a\":\"\xFF\"}",             // not UTF-8
        "{\"a\":\"\xED\xA0\x80\"}",     // encoded surrogate U+D800
        "{\"a\":\"\xC0\xAF\"}",         // overlong /
        std::string(257, '[') + std::string(257, ']'),
        "{\"a\":" + std::string(256, '[') + std::string(256, ']') + "}",
    };
    for (const auto& text : refused) {
        SCOPED_TRACE(testing::PrintToString(text.substr(0, 40)));
        EXPECT_FALSE(PrefsJson::ParseObject(text));
    }

    const std::string accepted[] = {
        "{\"a\":\"\\u0000\"}",          // an escaped NUL is a character like any other
        "{\"a\":\"\xC3\xA9\"}",         // U+00E9 LATIN SMALL LETTER E WITH ACUTE
        "{\"a\":" + std::string(255, '[') + std::string(255, ']') + "}",
    };
    for (const auto& text : accepted) {
        SCOPED_TRACE(testing::PrintToString(text.substr(0, 40)));
        const auto parsed = PrefsJson::ParseObject(text);
        ASSERT_TRUE(parsed);
        const auto written = PrefsJson::ExpandedText(*parsed);
        ASSERT_TRUE(written);
        EXPECT_EQ(PrefsJson::ParseObject(*written), parsed);
    }

    PrefsJson::Json notUtf8 = {{"a", "x\xFFy"}};
    EXPECT_FALSE(PrefsJson::ExpandedText(notUtf8));
}

TEST_F(PrefsLoad, DictionaryReaderCompilesItsPatternsOnce)
{
    PrefsClass prefs("Velmora");
    PrefsJson::Json object = PrefsJson::Json::object();
    for (int i = 0; i < 1000; ++i)
        object["k" + std::to_string(i)] = "v";
    prefs.Set("m", Variant::FromJson(object));
    prefs.GetDictionary("m");
    const auto before = RegEx::PatternsCompiled();
    const auto dictionary = prefs.GetDictionary("m");
    EXPECT_EQ(dictionary.size(), 1000u);
    EXPECT_EQ(RegEx::PatternsCompiled(), before);
}

}  // namespace
