#include "text/graphemes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::size_t> edgesForward(const std::string& text)
{
    std::vector<std::size_t> edges{0};
    while (edges.back() < text.size())
        edges.push_back(Graphemes::next(text, edges.back()));
    return edges;
}

std::vector<std::size_t> edgesBackward(const std::string& text)
{
    std::vector<std::size_t> edges{text.size()};
    while (edges.front() > 0)
        edges.insert(edges.begin(), Graphemes::previous(text, edges.front()));
    return edges;
}

struct ClusterCase {
    const char* name;
    std::string text;
    std::vector<std::size_t> edges;
};

const ClusterCase kCases[] = {
    {"ASCII", "ab", {0, 1, 2}},
    // U+0065 U+0301: one cluster of three bytes
    {"letter and mark", "e\xCC\x81x", {0, 3, 4}},
    // U+0301 alone at the start still forms a cluster
    {"lone mark", "\xCC\x81" "a", {0, 2, 3}},
    {"CR LF is one cluster", "a\r\nb", {0, 1, 3, 4}},
    // U+1F44D U+1F3FD thumbs up with skin tone
    {"emoji with modifier", "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBDz", {0, 8, 9}},
    // U+1F1EF U+1F1F5 flag of Japan
    {"regional indicator pair", "\xF0\x9F\x87\xAF\xF0\x9F\x87\xB5", {0, 8}},
    // U+D55C HANGUL SYLLABLE HAN as conjoining jamo U+1112 U+1161 U+11AB
    {"conjoining jamo", "\xE1\x84\x92\xE1\x85\xA1\xE1\x86\xAB", {0, 9}},
};

}  // namespace

TEST(Graphemes, StepsOverWholeClustersBothWays)
{
    for (const ClusterCase& c : kCases) {
        EXPECT_EQ(edgesForward(c.text), c.edges) << c.name;
        EXPECT_EQ(edgesBackward(c.text), c.edges) << c.name;
    }
}

TEST(Graphemes, EdgesInsideAndAtTheEnds)
{
    const std::string text = "e\xCC\x81";  // U+0065 U+0301
    EXPECT_TRUE(Graphemes::isEdge(text, 0));
    EXPECT_FALSE(Graphemes::isEdge(text, 1));
    EXPECT_TRUE(Graphemes::isEdge(text, 3));
}

TEST(Graphemes, ALongLineCostsOnlyItsWindow)
{
    // Far from the start, the step still finds the cluster it is in.
    std::string text(5'000'000, 'a');
    text += "e\xCC\x81";
    EXPECT_EQ(Graphemes::next(text, 5'000'000), text.size());
    EXPECT_EQ(Graphemes::previous(text, text.size()), 5'000'000u);
}
