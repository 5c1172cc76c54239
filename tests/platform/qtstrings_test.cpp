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





QTEST_APPLESS_MAIN(QtStringsTest)
#include "qtstrings_test.moc"
