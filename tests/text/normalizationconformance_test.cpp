/*
 * Runs Unicode's NormalizationTest.txt against the four normalizers. The file path is compiled in
 * as a macro, and the test is skipped when it is empty. Each data line gives five columns, which
 * must satisfy the standard's NFC, NFD, NFKC and NFKD invariants; up to five failing lines are
 * shown in full. The code points listed in @Part1 are collected, and every other scalar value must
 * then come through all four forms unchanged.
 */
#include "text/unicodenormalization.h"

#include "text/utf8.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using UnicodeNormalization::NFC;
using UnicodeNormalization::NFD;
using UnicodeNormalization::NFKC;
using UnicodeNormalization::NFKD;

// One line of NormalizationTest.txt: five columns of code points.
using Columns = std::array<std::string, 5>;

// Parses a space-separated list of hex code points, such as "0044 0307", into one UTF-8 string,
// one code point after another.
std::string utf8FromHexList(const std::string& field)
{
    std::istringstream hexes(field);
    std::string text;
    std::string hex;
    while (hexes >> hex)
        text += Utf8::encode(std::stoll(hex, nullptr, 16));
    return text;
}

// Returns the failed invariants of a line, empty when it conforms.
std::string failedInvariants(const Columns& c)
{
    std::string failed;
    // Collects the name of each invariant that fails, separated by commas, so one line can report
    // several.
    auto expect = [&failed](bool holds, const char* invariant) {
        if (!holds)
            failed += std::string(failed.empty() ? "" : ", ") + invariant;
    };
    // Array index 0 is the file's c1, so c[1] here is c2.
    expect(c[1] == NFC(c[0]) && c[1] == NFC(c[1]) && c[1] == NFC(c[2]), "c2 == NFC(c1..c3)");
    expect(c[3] == NFC(c[3]) && c[3] == NFC(c[4]), "c4 == NFC(c4, c5)");
    expect(c[2] == NFD(c[0]) && c[2] == NFD(c[1]) && c[2] == NFD(c[2]), "c3 == NFD(c1..c3)");
    expect(c[4] == NFD(c[3]) && c[4] == NFD(c[4]), "c5 == NFD(c4, c5)");
    // The compatibility invariants apply to all five columns, so each failure is reported once per
    // column that breaks it.
    for (const auto& column : c) {
        expect(c[3] == NFKC(column), "c4 == NFKC(c1..c5)");
        expect(c[4] == NFKD(column), "c5 == NFKD(c1..c5)");
    }
    return failed;
}

TEST(NormalizationConformanceTest, EveryLineOfUnicodesTestFileHolds)
{
    const std::string path = VELMORA_NORMALIZATION_TEST_FILE;
    if (path.empty())
        GTEST_SKIP() << "NormalizationTest.txt is not available (package unicode-data)";
    std::ifstream file(path);
    ASSERT_TRUE(file) << "cannot read " << path;

    std::string line;
    // Stays -1 until the first @Part header, so lines before any header never count as Part 1.
    int part = -1;
    int lines = 0;
    int failures = 0;
    std::vector<std::string> examples;
    std::set<long long> partOneCharacters;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        // rfind from position 0 only tests whether the line starts with "@Part"; the number after
        // those five letters becomes the current part.
        if (line.rfind("@Part", 0) == 0) {
            part = std::stoi(line.substr(5));
            continue;
        }
        std::istringstream fields(line);
        Columns columns;
        std::array<std::string, 5> hexFields;
        // Reads the first five ';'-separated fields; anything after them, including the trailing
        // comment, is ignored.
        for (std::size_t i = 0; i < columns.size(); ++i) {
            std::getline(fields, hexFields[i], ';');
            columns[i] = utf8FromHexList(hexFields[i]);
        }
        // Part 1 lines hold a single code point in the first column, so that field parses as one
        // value.
        if (part == 1)
            partOneCharacters.insert(std::stoll(hexFields[0], nullptr, 16));
        ++lines;
        const std::string failed = failedInvariants(columns);
        // All failures are counted, but the post-increment keeps examples only for the first five
        // (counts 0 to 4).
        if (!failed.empty() && failures++ < 5)
            examples.push_back(line.substr(0, line.find('#')) + ": " + failed);
    }
    // A short file would let the test pass while checking little, so fewer than 15000 data lines
    // fails it.
    EXPECT_GT(lines, 15000) << "the test file looks truncated";
    std::string shown;
    for (const auto& example : examples)
        shown += "\n  " + example;
    EXPECT_EQ(failures, 0) << failures << " of " << lines << " lines fail, for example:" << shown;

    // Characters the file's @Part1 section does not list are invariant under every form.
    int variant = 0;
    for (long long codePoint = 0; codePoint <= 0x10FFFF; ++codePoint) {
        // Surrogates are skipped, as are characters already covered by Part 1.
        if ((codePoint >= 0xD800 && codePoint <= 0xDFFF) || partOneCharacters.count(codePoint))
            continue;
        const std::string character = Utf8::encode(codePoint);
        if (NFC(character) != character || NFD(character) != character
            || NFKC(character) != character || NFKD(character) != character)
            ++variant;
    }
    EXPECT_GT(partOneCharacters.size(), 10000u);
    EXPECT_EQ(variant, 0) << variant << " characters outside @Part1 change under some form";
}

}  // namespace
