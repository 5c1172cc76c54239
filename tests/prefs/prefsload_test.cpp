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
// this load would run for a quarter of an hour; in linear time it is a
// fraction of a second.
TEST_F(PrefsLoad, AMillionMembersLoadInFileOrder)
{
    constexpr std::size_t kMembers = 1u << 20;
    writeFile(fileOfMembers(kMembers));
    PrefsClass prefs("Velmora");
    ASSERT_TRUE(prefs.Load());
    EXPECT_EQ(prefs.Get("k1").integerValue(), 1);
    EXPECT_EQ(prefs.Get("k" + std::to_string(kMembers - 1)).integerValue(), static_cast<std::int64_t>((kMembers - 1) % 10));
    EXPECT_FALSE(prefs.Has("k" + std::to_string(kMembers)));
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
