/*
 * Checks the tooltips of the two large areas in the real window. Each test opens a fresh window
 * with a text size of 12 in both areas and sets some text. It then works out a viewport point from
 * the caret rectangles on either side of a character, sends a ToolTip help event straight to the
 * viewport, and checks the text QToolTip shows. The cases cover the description of a single code
 * point, clusters that list their other code points up to a limit, reasons given inside runs
 * changed by a normalization button, the end of those reasons after an edit, and empty space where
 * no tooltip shows.
 */
#include "window/window1.h"

#include "openwindow.h"

#include "textarea/mytextarea.h"

#include <QHelpEvent>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

// Hovering a character in either large area: the tooltip describes the
// code point under the pointer and, inside a run the last command changed,
// gives the reason. Positions come from the view's own caret geometry, so
// no case depends on which fonts the machine has.
class Window1HoverTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void hoveringACharacterDescribesIt_data();
    void hoveringACharacterDescribesIt();
    void aClusterNamesAllItsCodePoints();
    void aLongClusterListsAFew();
    void changedRunsGiveTheirReason_data();
    void changedRunsGiveTheirReason();
    void emptySpaceShowsNoTooltip();

private:
    // False gives EditField1, the input, and true gives EditField2, the result.
    myTextArea* area(bool result) const { return result ? mWindow->EditField2() : mWindow->EditField1(); }
    QPushButton* button(const QString& form) const;
    // Returns a point in the area's viewport over the middle of the code
    // points index..index+count.
    static QPoint pointOver(myTextArea* area, std::int64_t index, std::int64_t count = 1);
    // Hovers a point of the area's viewport, as the pointer resting there does.
    static void hover(myTextArea* area, const QPoint& viewportPoint);

    OpenWindow mWindow;
};

void Window1HoverTest::initTestCase()
{
    QVERIFY(mWindow.readSettings());
}

void Window1HoverTest::init()
{
    QVERIFY(mWindow.open());
    // Small enough for a few rows to fit into the areas.
    mWindow->EditField1()->setTextSize(12);
    mWindow->EditField2()->setTextSize(12);
}

void Window1HoverTest::cleanup()
{
    // Hiding the tooltip stops one left visible by this test from satisfying the visibility check
    // of the next.
    QToolTip::hideText();
    mWindow.close();
}

QPushButton* Window1HoverTest::button(const QString& form) const
{
    // Finds the normalization button whose label equals the form, such as "NFKD"; returns nullptr
    // when no label matches.
    for (QPushButton* candidate : {mWindow->PushButton1(), mWindow->PushButton2(), mWindow->PushButton3(),
                                   mWindow->PushButton4()}) {
        if (candidate->text() == form)
            return candidate;
    }
    return nullptr;
}

QPoint Window1HoverTest::pointOver(myTextArea* area, std::int64_t index, std::int64_t count)
{
    const QRectF start = area->caretRect(area->byteOffset(index));
    const QRectF end = area->caretRect(area->byteOffset(index + count));
    // Averaging the two caret x positions lands between them whatever the text direction, and
    // start's vertical centre puts the point on that line.
    return QPointF((start.x() + end.x()) / 2, start.center().y()).toPoint();
}

void Window1HoverTest::hover(myTextArea* area, const QPoint& viewportPoint)
{
    // The point must lie inside the viewport, so that no case passes by hovering outside the area.
    QVERIFY(area->viewport()->rect().contains(viewportPoint));
    // The local position is the viewport point and the global one is mapped from it; sendEvent
    // delivers the event at once.
    QHelpEvent event(QEvent::ToolTip, viewportPoint, area->viewport()->mapToGlobal(viewportPoint));
    QCoreApplication::sendEvent(area->viewport(), &event);
}

void Window1HoverTest::hoveringACharacterDescribesIt_data()
{
    QTest::addColumn<bool>("inResult");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");

    // Only the beginning (name and category) and the end (encodings) of the tooltip are checked,
    // not what lies between.
    QTest::newRow("a letter") << false << QStringLiteral("a\u00E9b") << 1
                              << "U+00E9 LATIN SMALL LETTER E WITH ACUTE\nCategory: Ll Lowercase Letter\n"
                              << "\nUTF-8: C3 A9\nUTF-16: 00E9";
    // The index counts code points, so 1 is the emoji, which UTF-16 writes as a surrogate pair.
    QTest::newRow("an emoji in the result") << true << QStringLiteral("x\U0001F600y") << 1 << "U+1F600 GRINNING FACE\n"
                                            << "\nUTF-16: D83D DE00";
    QTest::newRow("a Hebrew letter") << false << QStringLiteral("\u05E9\u05DC") << 1 << "U+05DC HEBREW LETTER LAMED\n"
                                     << "\nUTF-16: 05DC";
    // Fonts often draw "ffi" as one glyph; each letter still answers alone.
    QTest::newRow("inside a ligature") << false << QStringLiteral("office") << 3 << "U+0069 LATIN SMALL LETTER I\n"
                                       << "\nUTF-16: 0069";
    QTest::newRow("a second line") << true << QStringLiteral("ab\nc") << 3 << "U+0063 LATIN SMALL LETTER C\n"
                                   << "\nUTF-16: 0063";
}

void Window1HoverTest::hoveringACharacterDescribesIt()
{
    QFETCH(bool, inResult);
    QFETCH(QString, text);
    QFETCH(int, index);
    QFETCH(QString, first);
    QFETCH(QString, last);
    myTextArea* hovered = area(inResult);
    hovered->setText(text.toStdString());
    const QPoint point = pointOver(hovered, index);
    // The tooltip lasts while the pointer stays in the character's box.
    const auto drawn = hovered->characterAt(hovered->viewport()->mapTo(hovered, point));
    QVERIFY(drawn);
    // Confirms the point really falls in the box of the character at index, before hovering there.
    QVERIFY(drawn->box.contains(hovered->viewport()->mapTo(hovered, point)));
    QCOMPARE(hovered->codePointOffset(drawn->from), index);
    hover(hovered, point);
    // Retried until the tooltip shows up, and on failure it prints the text actually shown.
    QTRY_VERIFY2(QToolTip::isVisible() && QToolTip::text().startsWith(first), qPrintable(QToolTip::text()));
    QVERIFY2(QToolTip::text().endsWith(last), qPrintable(QToolTip::text()));
    // Without a command there is no reason to give.
    QVERIFY(!QToolTip::text().contains(QStringLiteral("Changed:")));
}

void Window1HoverTest::aClusterNamesAllItsCodePoints()
{
    myTextArea* target = area(false);
    target->setText("xe\u0301y");  // e + COMBINING ACUTE ACCENT: one character of two code points
    // Code points 1 to 3 are the e and the accent, so the point lies in the middle of the whole
    // cluster.
    hover(target, pointOver(target, 1, 2));
    QTRY_VERIFY2(QToolTip::isVisible() && QToolTip::text().startsWith(QStringLiteral("U+0065 LATIN SMALL LETTER E\n")),
                 qPrintable(QToolTip::text()));
    QVERIFY2(QToolTip::text().endsWith(QStringLiteral("\n\nAlso in this character:\nU+0301 COMBINING ACUTE ACCENT")),
             qPrintable(QToolTip::text()));
}

void Window1HoverTest::aLongClusterListsAFew()
{
    // a with twelve COMBINING ACUTE ACCENTs: one character of thirteen code points.
    std::string text = "a";
    for (int i = 0; i < 12; ++i)
        text += "\u0301";
    myTextArea* target = area(false);
    target->setText(text);
    hover(target, pointOver(target, 0, 13));
    QTRY_VERIFY2(QToolTip::isVisible() && QToolTip::text().startsWith(QStringLiteral("U+0061 ")),
                 qPrintable(QToolTip::text()));
    // Ten of the twelve accents are listed, and the two left over are counted in the closing line.
    QCOMPARE(QToolTip::text().count(QStringLiteral("U+0301 COMBINING ACUTE ACCENT")), 10);
    QVERIFY2(QToolTip::text().endsWith(QStringLiteral("\n… and 2 more")), qPrintable(QToolTip::text()));
}

void Window1HoverTest::changedRunsGiveTheirReason_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("inResult");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("count");  // code points of the hovered character
    QTest::addColumn<QString>("expected");

    // x, fi ligature, y
    QTest::newRow("a ligature") << "NFKD" << QStringLiteral("x\uFB01y") << false << 1 << 1
                                << "Changed: compatibility mapping <compat>\n\nU+FB01 LATIN SMALL LIGATURE FI\n";
    // NFKD turns x, fi, y into x, f, i, y, so index 2 in the result is the i, still inside the
    // changed run.
    QTest::newRow("its image") << "NFKD" << QStringLiteral("x\uFB01y") << true << 2 << 1
                               << "Changed: compatibility mapping <compat>\n\nU+0069 LATIN SMALL LETTER I\n";
    // Index 3 is the y, outside the run, so no reason is expected and the check after the click
    // makes sure none appears.
    QTest::newRow("unchanged beside it") << "NFKD" << QStringLiteral("x\uFB01y") << true << 3 << 1
                                         << "U+0079 LATIN SMALL LETTER Y\n";
    // a, acute (230), dot below (220)
    QTest::newRow("marks reordered") << "NFD" << QStringLiteral("a\u0301\u0323") << false << 0 << 3
                                     << "Changed: reordered by combining class (230 Above, 220 Below)\n\nU+0061 ";
    // NFD writes é as e plus U+0301, so index 3 with count 2 covers both in the result.
    QTest::newRow("a decomposed letter") << "NFD" << QStringLiteral("caf\u00E9") << true << 3 << 2
                                         << "Changed: decomposed (canonical)\n\nU+0065 LATIN SMALL LETTER E\n";
    QTest::newRow("a Hangul syllable") << "NFD" << QStringLiteral("\uD55C") << false << 0 << 1
                                       << "Changed: Hangul syllable decomposed\n\nU+D55C HANGUL SYLLABLE HAN\n";
    // HALFWIDTH KATAKANA LETTER KA
    QTest::newRow("half-width katakana") << "NFKC" << QStringLiteral("\uFF76") << false << 0 << 1
                                         << "Changed: compatibility mapping <narrow>\n\nU+FF76 ";
}

void Window1HoverTest::changedRunsGiveTheirReason()
{
    QFETCH(QString, form);
    QFETCH(QString, text);
    QFETCH(bool, inResult);
    QFETCH(int, index);
    QFETCH(int, count);
    QFETCH(QString, expected);
    mWindow->EditField1()->setText(text.toStdString());
    QTest::mouseClick(button(form), Qt::LeftButton);
    // Tints on the result show that the click produced changed runs to hover.
    QVERIFY(!mWindow->EditField2()->tints().empty());
    myTextArea* hovered = area(inResult);
    hover(hovered, pointOver(hovered, index, count));
    QTRY_VERIFY2(QToolTip::isVisible() && QToolTip::text().startsWith(expected), qPrintable(QToolTip::text()));
    if (!expected.startsWith(QStringLiteral("Changed:")))
        QVERIFY2(!QToolTip::text().contains(QStringLiteral("Changed:")), qPrintable(QToolTip::text()));

    // An edit ends the link, and the reason with it.
    hovered->setSelStart(0);
    // The inserted z comes before everything else and shifts each code point by one, hence index +
    // 1 below.
    hovered->insertFromUser("z");
    hover(hovered, pointOver(hovered, index + 1, count));
    QTRY_VERIFY2(QToolTip::isVisible() && !QToolTip::text().contains(QStringLiteral("Changed:")),
                 qPrintable(QToolTip::text()));
}

void Window1HoverTest::emptySpaceShowsNoTooltip()
{
    myTextArea* target = area(false);
    target->setText("ab");
    const QPoint overB = pointOver(target, 1);
    const QRectF end = target->caretRect(target->byteOffset(2));
    // Points 20 pixels past the last caret and 20 pixels below the bottom of the text, where no
    // character is drawn.
    const QPoint pastTheEnd(static_cast<int>(end.x()) + 20, overB.y());
    const QPoint belowTheText(overB.x(), static_cast<int>(end.bottom()) + 20);
    QVERIFY(target->viewport()->rect().contains(pastTheEnd));
    QVERIFY(target->viewport()->rect().contains(belowTheText));

    for (const QPoint& point : {pastTheEnd, belowTheText}) {
        // A tooltip is shown over b first, so the next hover proves that it gets hidden, not
        // merely that none ever appeared.
        hover(target, overB);
        QTRY_VERIFY(QToolTip::isVisible());
        hover(target, point);
        QTRY_VERIFY(!QToolTip::isVisible());
        QVERIFY(!target->characterAt(target->viewport()->mapTo(target, point)));
    }

    // An empty area has nothing to describe.
    target->setText("");
    // With no text, neither the centre nor a point near the corner finds a character.
    QVERIFY(!target->characterAt(target->viewport()->mapTo(target, target->viewport()->rect().center())));
    QVERIFY(!target->characterAt(target->viewport()->mapTo(target, QPoint(5, 5))));
}

QTEST_MAIN(Window1HoverTest)
#include "window1_hover_test.moc"
