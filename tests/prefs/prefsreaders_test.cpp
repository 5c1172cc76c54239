/*
 * Tests the array and dictionary readers of PrefsClass. They cut a member's compact JSON text
 * apart at commas, and for dictionaries at colons, so nested values, commas inside strings and
 * escapes give the odd pieces the table records. A missing key and a scalar member are refused
 * with different exceptions.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "prefs/prefsclass.h"

namespace {

using Json = Variant::Json;
using Texts = std::vector<std::string>;

// One value per reader, so a single table can drive all four.
enum class Reader { ArrayInteger, ArrayString, ArrayVariant, Dictionary };

// Renders every reader's result as texts so one table holds them all; a
// dictionary entry reads "key=value", in key order.
Texts readAsTexts(const PrefsClass& prefs, Reader reader)
{
    Texts texts;
    switch (reader) {
    case Reader::ArrayInteger:
        for (auto value : prefs.GetArrayInteger("m"))
            texts.push_back(std::to_string(value));
        break;
    case Reader::ArrayString:
        texts = prefs.GetArrayString("m");
        break;
    case Reader::ArrayVariant:
        for (const auto& value : prefs.GetArrayVariant("m"))
            texts.push_back(value.textValue());  // each must hold a text
        break;
    case Reader::Dictionary:
        // Because entries come in key order, "2]=" sorts before "a=[1" in the nested array case.
        for (const auto& [key, value] : prefs.GetDictionary("m"))
            texts.push_back(key + "=" + value.textValue());
        break;
    }
    return texts;
}

struct ReaderCase {
    Reader reader;
    const char* member;
    Texts expected;
};

TEST(PrefsReaders, CutTheCompactTextApart)
{
    // Splitting ignores brackets and quotes. "[[1,2],3]" yields "[1", which reads 0, then "2]" and
    // "3". A piece with no number reads 0, and "[1e30]" saturates to the int64 maximum.
    const ReaderCase cases[] = {
        {Reader::ArrayInteger, "[120,96,700,295]", {"120", "96", "700", "295"}},
        {Reader::ArrayInteger, R"(["7","8"])", {"7", "8"}},
        {Reader::ArrayInteger, "[10.9,-3.7]", {"10", "-3"}},
        {Reader::ArrayInteger, R"({"a":1})", {"0"}},
        {Reader::ArrayInteger, R"(["x","y"])", {"0", "0"}},
        {Reader::ArrayInteger, "[1,2,3,4,5]", {"1", "2", "3", "4", "5"}},
        {Reader::ArrayInteger, "[[1,2],3]", {"0", "2", "3"}},  // pieces "[1", "2]", "3"
        {Reader::ArrayInteger, "[1e30]", {"9223372036854775807"}},
        {Reader::ArrayString, R"(["ab","cd"])", {"ab", "cd"}},
        {Reader::ArrayString, R"(["a,b","c"])", {"a", "b", "c"}},
        {Reader::ArrayString, R"([1,"x"])", {"1", "\"x"}},
        {Reader::ArrayString, R"(["a\"b"])", {R"(a\"b)"}},  // escapes stay undecoded
        {Reader::ArrayString, R"(["ab\""])", {R"(ab\)"}},   // a final escaped quote is lost
        {Reader::ArrayString, R"(["caf\u00e9"])", {"caf\xC3\xA9"}},  // U+00E9 LATIN SMALL LETTER E WITH ACUTE
        {Reader::ArrayString, R"(["a","","b"])", {"a", "", "b"}},
        {Reader::ArrayString, "[]", {}},
        {Reader::ArrayVariant, "[1,2]", {"1", "2"}},
        {Reader::Dictionary, R"({"a":"x","b":2})", {"a=x", "b=2"}},
        {Reader::Dictionary, R"({"t":"12:30"})", {"t=12"}},
        {Reader::Dictionary, R"({"e":""})", {"e=\""}},
        {Reader::Dictionary, R"({"a":[1,2]})", {"2]=", "a=[1"}},
        {Reader::Dictionary, R"({"k":"1,k:2"})", {"k=2"}},  // the later piece wins
        {Reader::Dictionary, "{}", {}},
    };
    for (const auto& [reader, member, expected] : cases) {
        SCOPED_TRACE(std::string("member: ") + member + ", reader " + std::to_string(static_cast<int>(reader)));
        PrefsClass prefs("Velmora");
        prefs.Set("m", Variant::FromJson(Json::parse(member)));
        EXPECT_EQ(readAsTexts(prefs, reader), expected);
    }
}

TEST(PrefsReaders, RefuseMissingKeysAndMembersThatAreNoArrayOrObject)
{
    PrefsClass prefs("Velmora");
    EXPECT_THROW(prefs.GetArrayInteger("m"), PreferenceNotFoundException);
    EXPECT_THROW(prefs.GetDictionary("m"), PreferenceNotFoundException);

    // Every scalar kind, null included, is a VariantTypeMismatch for all four readers, unlike the
    // missing key above, which throws PreferenceNotFoundException.
    const Variant scalars[] = {Variant(7), Variant("7"), Variant(true), Variant()};
    for (const auto& scalar : scalars) {
        prefs.Set("m", scalar);
        EXPECT_THROW(prefs.GetArrayInteger("m"), VariantTypeMismatch);
        EXPECT_THROW(prefs.GetArrayString("m"), VariantTypeMismatch);
        EXPECT_THROW(prefs.GetArrayVariant("m"), VariantTypeMismatch);
        EXPECT_THROW(prefs.GetDictionary("m"), VariantTypeMismatch);
    }
}

}  // namespace
