/*
 * Checks Platform::FamiliesWithoutFoundries. It strips a trailing bracketed foundry from each
 * family name and merges the duplicates, keeping the order in which names first appear.
 */
#include "platform/qt/fonts.h"

#include <QTest>

// The font menu's family list, fed made-up lists so that the installed fonts
// play no part.
class FontsTest : public QObject {
    Q_OBJECT

private slots:
    void familiesWithoutFoundries_data();
    void familiesWithoutFoundries();
};

void FontsTest::familiesWithoutFoundries_data()
{
    QTest::addColumn<QStringList>("families");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("no foundries") << QStringList{"Cantarell", "DejaVu Sans", "Noto Sans"}
                                  << QStringList{"Cantarell", "DejaVu Sans", "Noto Sans"};
    // Both C059 entries collapse into one "C059", placed where the first of them stood.
    QTest::newRow("one family from two foundries")
        << QStringList{"Bitstream Charter", "C059 [UKWN]", "C059 [urw]", "Cantarell"}
        << QStringList{"Bitstream Charter", "C059", "Cantarell"};
    // Foundry tags with a trailing blank or a different case are removed all the same.
    QTest::newRow("foundry names with blanks and case")
        << QStringList{"D050000L [URW ]", "D050000L [urw]", "Nimbus Mono PS [UKWN]",
                       "Nimbus Mono PS [urw]"}
        << QStringList{"D050000L", "Nimbus Mono PS"};
    // Only the last bracket group is removed: "Odd]Name [x]" keeps "Odd]Name".
    QTest::newRow("brackets inside a name stay")
        << QStringList{"Fancy [Beta] Sans", "Odd]Name [x]"}
        << QStringList{"Fancy [Beta] Sans", "Odd]Name"};
    // A qualified name merges with an identical plain name already listed.
    QTest::newRow("a plain name beside a qualified one")
        << QStringList{"Liberation Mono", "Liberation Mono [1ASC]"}
        << QStringList{"Liberation Mono"};
    QTest::newRow("empty") << QStringList{} << QStringList{};
}

void FontsTest::familiesWithoutFoundries()
{
    QFETCH(QStringList, families);
    QFETCH(QStringList, rows);
    QCOMPARE(Platform::FamiliesWithoutFoundries(families), rows);
}

QTEST_MAIN(FontsTest)
#include "fonts_test.moc"
