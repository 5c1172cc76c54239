/*
 * Feeds made-up family lists to Platform::EmojiFamilyAmong and checks which colour emoji family it
 * picks, or an empty string when none qualifies.
 */
#include "platform/qt/emojifont.h"

#include <QTest>

class EmojiFontTest : public QObject {
    Q_OBJECT

private slots:
    void choosesAColourEmojiFamily_data();
    void choosesAColourEmojiFamily();
};

void EmojiFontTest::choosesAColourEmojiFamily_data()
{
    QTest::addColumn<QStringList>("families");
    QTest::addColumn<QString>("chosen");

    QTest::newRow("none installed") << QStringList{"DejaVu Sans", "Liberation Serif"} << QString();
    QTest::newRow("empty database") << QStringList{} << QString();
    QTest::newRow("Noto") << QStringList{"DejaVu Sans", "Noto Color Emoji"} << "Noto Color Emoji";
    // Noto Color Emoji wins even when it is listed after Twemoji.
    QTest::newRow("Noto preferred wherever it is listed")
        << QStringList{"Twemoji", "Noto Color Emoji"} << "Noto Color Emoji";
    // Matching ignores case, and the name comes back spelled as in the list.
    QTest::newRow("name as the database spells it") << QStringList{"noto color emoji"} << "noto color emoji";
    QTest::newRow("another known family") << QStringList{"Arial", "Twemoji"} << "Twemoji";
    // A family outside the named ones is chosen here, while the monochrome emoji names in the last
    // row are not.
    QTest::newRow("an unknown colour family") << QStringList{"Blobmoji Color Emoji"} << "Blobmoji Color Emoji";
    QTest::newRow("monochrome emoji fonts are no choice")
        << QStringList{"Noto Emoji", "Symbola"} << QString();
}

void EmojiFontTest::choosesAColourEmojiFamily()
{
    QFETCH(QStringList, families);
    QFETCH(QString, chosen);
    QCOMPARE(Platform::EmojiFamilyAmong(families), chosen);
}

QTEST_GUILESS_MAIN(EmojiFontTest)
#include "emojifont_test.moc"
