#include "window/changedruntints.h"

#include "text/normalizationchanges.h"
#include "text/utf8.h"

#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace {

using Tint = Widgets::TextView::Tint;

// The byte ranges of every run, converted one by one from the start.
std::vector<Tint> everyRunInBytes(const NormalizationChanges::Mapping& mapping, const std::string& text, bool input)
{
    std::vector<Tint> tints;
    for (const auto& run : mapping.runs) {
        const std::int64_t start = input ? run.inputStart : run.resultStart;
        const std::int64_t length = input ? run.inputLength : run.resultLength;
        tints.push_back({Utf8::byteOffsetOfCharacters(text, start), Utf8::byteOffsetOfCharacters(text, start + length), {}});
    }
    return tints;
}

std::vector<Tint> reachingInto(const std::vector<Tint>& tints, std::size_t from, std::size_t to)
{
    std::vector<Tint> found;
    for (const Tint& tint : tints) {
        if (tint.to > from && tint.from < to)
            found.push_back(tint);
    }
    return found;
}

bool sameRanges(const std::vector<Tint>& a, const std::vector<Tint>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const Tint& x, const Tint& y) { return x.from == y.from && x.to == y.to; });
}

}  // namespace

// The tints of changed runs are found by byte range from a mark every 256
// runs; whatever range the view asks for, they are the runs' own ranges.
class ChangedRunTintsTest : public QObject {
    Q_OBJECT

private slots:
    void givesTheRunsInAnyRange();
};

void ChangedRunTintsTest::givesTheRunsInAnyRange()
{
    // A thousand runs of mixed widths (more than three marks), with
    // unchanged text of other widths between them.
    std::string input;
    for (int i = 0; i < 1000; ++i)
        input += i % 3 == 0 ? "caf\u00E9 \u65E5 " : i % 3 == 1 ? "\uAC00\U0001F600" : "\uFB01x";
    const auto mapping = std::make_shared<const NormalizationChanges::Mapping>(NormalizationChanges::Map("NFKD", input));
    QCOMPARE(mapping->runs.size(), 1000u);
    const std::string& result = mapping->result;

    for (const bool onInput : {true, false}) {
        const std::string& text = onInput ? input : result;
        const ChangedRunTints tints(mapping, onInput ? ChangedRunTints::Side::Input : ChangedRunTints::Side::Result,
                                    text, Qt::yellow);
        const std::vector<Tint> expected = everyRunInBytes(*mapping, text, onInput);
        const std::size_t size = text.size();
        const std::pair<std::size_t, std::size_t> ranges[] = {
            {0, size + 1}, {0, 1}, {size / 2, size / 2 + 40}, {size / 3, 2 * size / 3}, {size - 5, size}, {size, size + 1},
            {expected[256].from, expected[256].from + 1}, {expected[256].from - 1, expected[256].from},
            {expected[511].to - 1, expected[513].from + 1},
        };
        for (const auto& [from, to] : ranges) {
            QVERIFY2(sameRanges(tints(from, to), reachingInto(expected, from, to)),
                     qPrintable(QStringLiteral("%1 bytes %2..%3").arg(onInput ? "input" : "result").arg(from).arg(to)));
        }
    }
}

QTEST_APPLESS_MAIN(ChangedRunTintsTest)
#include "changedruntints_test.moc"
