/*
 * Checks that EmojiFormats gives each emoji cluster of a UTF-8 line a format naming only the given
 * colour family, as start and length ranges in UTF-16 units. An empty family yields no formats at
 * all.
 */
#include "widgets/emojiformats.h"

#include <QTest>

#include <string>

class EmojiFormatsTest : public QObject {
    Q_OBJECT

private slots:
    void emojiClustersGetTheColourFamily_data();
    void emojiClustersGetTheColourFamily();
    void withoutAColourFamilyNothingChanges();
};

using Ranges = QList<QPair<int, int>>;

void EmojiFormatsTest::emojiClustersGetTheColourFamily_data()
{
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<Ranges>("ranges");
    QTest::newRow("plain") << QByteArray("plain 123 #") << Ranges{};
    // 'a' takes unit 0 and the face takes its two UTF-16 units, so the range is {1, 2}.
    QTest::newRow("GRINNING FACE between letters") << QByteArray("a\xF0\x9F\x98\x80" "b") << Ranges{{1, 2}};
    QTest::newRow("HEAVY BLACK HEART + VS16") << QByteArray("\xE2\x9D\xA4\xEF\xB8\x8F") << Ranges{{0, 2}};
    // The heart alone and the face followed by VS15 both get no range.
    QTest::newRow("HEAVY BLACK HEART alone") << QByteArray("\xE2\x9D\xA4") << Ranges{};
    QTest::newRow("GRINNING FACE + VS15") << QByteArray("\xF0\x9F\x98\x80\xEF\xB8\x8E") << Ranges{};
    // The two faces fill units 0 to 3 and come back as one range, {0, 4}; 'x' is unit 4, so the
    // flag's four units start at 5.
    QTest::newRow("two emoji, then text, then a flag")
        << QByteArray("\xF0\x9F\x98\x80\xF0\x9F\x91\x8D" "x" "\xF0\x9F\x87\xAF\xF0\x9F\x87\xB5")
        << Ranges{{0, 4}, {5, 4}};
    QTest::newRow("an ill-formed byte counts as one unit")
        << QByteArray("\xFF\xF0\x9F\x98\x80") << Ranges{{1, 2}};
}

void EmojiFormatsTest::emojiClustersGetTheColourFamily()
{
    QFETCH(QByteArray, utf8);
    QFETCH(Ranges, ranges);
    const auto formats = Widgets::EmojiFormats(std::string_view(utf8.constData(), utf8.size()),
                                               "Noto Color Emoji");
    Ranges found;
    for (const auto& format : formats) {
        found.append({format.start, format.length});
        QCOMPARE(format.format.fontFamilies().toStringList(), QStringList{"Noto Color Emoji"});
        // The format must carry the family and no pixel size of its own.
        QVERIFY(!format.format.hasProperty(QTextFormat::FontPixelSize));
    }
    QCOMPARE(found, ranges);
}

void EmojiFormatsTest::withoutAColourFamilyNothingChanges()
{
    QVERIFY(Widgets::EmojiFormats("a\xF0\x9F\x98\x80", QString()).isEmpty());
}

QTEST_GUILESS_MAIN(EmojiFormatsTest)
#include "emojiformats_test.moc"
