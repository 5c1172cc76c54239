#include "platform/qt/codepointindex.h"
#include "platform/qt/qtstrings.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

#include <string>

class QtStringsTest : public QObject {
    Q_OBJECT

private slots:
    void utf8RoundTripKeepsEveryCharacter_data();
    void utf8RoundTripKeepsEveryCharacter();
    void malformedUtf8BecomesReplacementCharacter();
    void codePointIndexMapsBothWays_data();
    void codePointIndexMapsBothWays();
    void codePointIndexClampsOutOfRangeOffsets();
    void codePointIndexFollowsEditsLikeAFreshScan();
};

void QtStringsTest::utf8RoundTripKeepsEveryCharacter_data()
{
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<int>("utf16Units");
    QTest::newRow("empty") << QByteArray("") << 0;
    // U+FEFF ZERO WIDTH NO-BREAK SPACE first: QString::fromUtf8 would drop it.
    QTest::newRow("leading BOM") << QByteArray("\xEF\xBB\xBF" "a") << 2;
    QTest::newRow("BOM only") << QByteArray("\xEF\xBB\xBF") << 1;
    QTest::newRow("two BOMs") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF") << 2;
    QTest::newRow("BOM inside") << QByteArray("a\xEF\xBB\xBF") << 2;
    // U+1F600 GRINNING FACE: one code point, two UTF-16 units.
    QTest::newRow("emoji after BOM") << QByteArray("\xEF\xBB\xBF\xF0\x9F\x98\x80") << 3;
    // U+0065 LATIN SMALL LETTER E, U+0301 COMBINING ACUTE ACCENT
    QTest::newRow("combining mark") << QByteArray("e\xCC\x81") << 2;
}

void QtStringsTest::utf8RoundTripKeepsEveryCharacter()
{
    QFETCH(QByteArray, utf8);
    QFETCH(int, utf16Units);
    const std::string bytes = utf8.toStdString();
    const QString text = Platform::ToQString(bytes);
    QCOMPARE(text.size(), utf16Units);
    QCOMPARE(Platform::ToUtf8(text), bytes);
}

void QtStringsTest::malformedUtf8BecomesReplacementCharacter()
{
    // A lone continuation byte and a truncated 3-byte sequence.
    const QString text = Platform::ToQString(std::string("a\x80" "b\xE2\x82", 5));
    QVERIFY(text.startsWith(QStringLiteral("a\uFFFDb")));
    QVERIFY(text.endsWith(QChar(0xFFFD)));
}

void QtStringsTest::codePointIndexMapsBothWays_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("utf16Index");
    QTest::addColumn<qint64>("codePoints");
    const QString emoji = QString::fromUtf8("a\xF0\x9F\x98\x80" "b");  // a U+1F600 b
    QTest::newRow("before emoji") << emoji << 1 << qint64(1);
    QTest::newRow("after emoji") << emoji << 3 << qint64(2);
    QTest::newRow("end after emoji") << emoji << 4 << qint64(3);
    const QString twoEmoji = QString::fromUtf8("\xF0\x9F\x98\x80\xF0\x9F\x91\x8D");  // U+1F600 U+1F44D
    QTest::newRow("second of two emoji") << twoEmoji << 2 << qint64(1);
    QTest::newRow("after two emoji") << twoEmoji << 4 << qint64(2);
    const QString decomposed = QString::fromUtf8("e\xCC\x81x");  // U+0065 U+0301 x
    QTest::newRow("combining mark counts") << decomposed << 2 << qint64(2);
    // U+D83D alone: a high surrogate without its low half is one character.
    QTest::newRow("lone high surrogate") << (QStringLiteral("a") + QChar(0xD83D) + QStringLiteral("b")) << 3
                                         << qint64(3);
}

void QtStringsTest::codePointIndexMapsBothWays()
{
    QFETCH(QString, text);
    QFETCH(int, utf16Index);
    QFETCH(qint64, codePoints);
    const Platform::CodePointIndex index(text);
    QCOMPARE(index.codePointsBefore(utf16Index), codePoints);
    QCOMPARE(index.utf16IndexOf(codePoints), qsizetype(utf16Index));
    QCOMPARE(Platform::CodePointCount(text, utf16Index), codePoints);
    QCOMPARE(Platform::Utf16IndexOfCodePoint(text, codePoints), qsizetype(utf16Index));
}

void QtStringsTest::codePointIndexClampsOutOfRangeOffsets()
{
    const Platform::CodePointIndex index(QString::fromUtf8("\xF0\x9F\x98\x80z"));  // U+1F600 z
    QCOMPARE(index.size(), qint64(2));
    QCOMPARE(index.utf16IndexOf(-4), qsizetype(0));
    QCOMPARE(index.utf16IndexOf(99), qsizetype(3));
    QCOMPARE(index.codePointsBefore(99), qint64(2));
    // Inside the pair, the high half alone counts as a character.
    QCOMPARE(index.codePointsBefore(1), qint64(1));
}

void QtStringsTest::codePointIndexFollowsEditsLikeAFreshScan()
{
    // Edits that cut surrogate pairs in half and join halves into pairs.
    const QChar high(0xD83D);  // first half of U+1F600 GRINNING FACE
    const QChar low(0xDE00);   // second half
    const QString pieces[] = {QString(high), QString(low), QStringLiteral("ab"), QString(high) + low, QString()};
    QString text = QString::fromUtf8("x\xF0\x9F\x98\x80y\xF0\x9F\x98\x80\xF0\x9F\x98\x80z");
    Platform::CodePointIndex index(text);
    QRandomGenerator random(20240607);
    for (int edit = 0; edit < 500; ++edit) {
        const auto position = static_cast<qsizetype>(random.bounded(int(text.size()) + 1));
        const auto removed = static_cast<qsizetype>(random.bounded(int(std::min<qsizetype>(3, text.size() - position)) + 1));
        const QString& inserted = pieces[random.bounded(5)];
        text.replace(position, removed, inserted);
        const qsizetype from = std::max<qsizetype>(position - 1, 0);
        const qsizetype to = std::min<qsizetype>(position + inserted.size() + 2, text.size());
        index.replace(position, removed, inserted.size(), text.mid(from, to - from));

        const Platform::CodePointIndex fresh(text);
        QCOMPARE(index.utf16Size(), text.size());
        for (qsizetype i = 0; i <= text.size(); ++i)
            QCOMPARE(index.codePointsBefore(i), fresh.codePointsBefore(i));
        for (std::int64_t c = 0; c <= fresh.size(); ++c)
            QCOMPARE(index.utf16IndexOf(c), fresh.utf16IndexOf(c));
    }
}

QTEST_APPLESS_MAIN(QtStringsTest)
#include "qtstrings_test.moc"
