/*
 * Tests where InvisiblesPainter::place puts labels for invisible characters and line breaks on a
 * laid-out QTextLayout, and that paint draws them without moving the text. Each test lays text out
 * with laidOut and passes the layout and the same text to place. It then checks each PlacedLabel's
 * text, tick and box against caret x positions and row geometry from the layout. Zero-width
 * characters get a tick at their caret, space-like ones get a label over their width, and the line
 * break gets a label after the last row.
 */
#include "widgets/invisiblespainter.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTextLayout>

#include <memory>
#include <string>

using Widgets::InvisiblesPainter::PlacedLabel;
using Widgets::InvisiblesPainter::place;

namespace {

// Lays text out in rows of at most width pixels, as a text view does.
std::unique_ptr<QTextLayout> laidOut(const std::string& utf8, double width = 10000)
{
    QFont font;
    // A fixed pixel size makes row heights independent of the default font's size.
    font.setPixelSize(40);
    auto layout = std::make_unique<QTextLayout>(QString::fromStdString(utf8), font);
    QTextOption option;
    // Wrapping anywhere lets a narrow width split even an unbroken word into rows.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    layout->beginLayout();
    double y = 0;
    // Each row gets the full width and sits directly below the previous one, so row y values add
    // up from 0.
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout->endLayout();
    return layout;
}

}  // namespace

class InvisiblesPainterTest : public QObject {
    Q_OBJECT

private slots:
    void plainTextHasNoLabels();
    void zeroWidthCharacterIsMarkedWhereItIs();
    void spaceLikeCharacterIsLabelledOverItsWidth();
    void labelsOfOneSpotDoNotCover();
    void labelAtTheRowStartStaysInsideTheRow();
    void positionsCountUtf16Units();
    void lineBreakIsNamedAfterTheLastRow_data();
    void lineBreakIsNamedAfterTheLastRow();
    void labelsFollowWrappedRows();
    void paintingLeavesTheTextWhereItWas();
};

void InvisiblesPainterTest::plainTextHasNoLabels()
{
    const auto layout = laidOut("plain text");
    QVERIFY(place(*layout, "plain text", std::nullopt).empty());
}

void InvisiblesPainterTest::zeroWidthCharacterIsMarkedWhereItIs()
{
    const std::string text = "a\xE2\x80\x8B" "b";  // a U+200B ZERO WIDTH SPACE b
    const auto layout = laidOut(text);
    const auto labels = place(*layout, text, std::nullopt);
    QCOMPARE(labels.size(), size_t(1));
    const PlacedLabel& label = labels[0];
    QCOMPARE(label.text, QString("200B"));
    QVERIFY(!label.lineBreak);
    // This is the caret x after 'a', where the zero-width space sits; the tick starts there and
    // the box centres on it within half a pixel.
    const double x = layout->lineAt(0).cursorToX(1);
    QCOMPARE(label.tick.x1(), x);
    QVERIFY(!label.tick.isNull());
    QVERIFY(qAbs(label.box.center().x() - x) < 0.5);
    // The box sits at the top of the row and stays under half the row's height.
    QCOMPARE(label.box.top(), 0.0);
    QVERIFY(label.box.height() < layout->lineAt(0).height() / 2);
}

void InvisiblesPainterTest::spaceLikeCharacterIsLabelledOverItsWidth()
{
    const std::string text = "a\xE3\x80\x80" "b";  // a U+3000 IDEOGRAPHIC SPACE b
    const auto layout = laidOut(text);
    const auto labels = place(*layout, text, std::nullopt);
    QCOMPARE(labels.size(), size_t(1));
    QCOMPARE(labels[0].text, QString("3000"));
    // A character with its own width gets no tick, and its label centres between the carets before
    // and after it.
    QVERIFY(labels[0].tick.isNull());
    const QTextLine row = layout->lineAt(0);
    QVERIFY(qAbs(labels[0].box.center().x() - (row.cursorToX(1) + row.cursorToX(2)) / 2) < 0.5);
}

void InvisiblesPainterTest::labelsOfOneSpotDoNotCover()
{
    // U+200D U+200C U+2060: three zero-width characters at one caret x.
    const std::string text = "x\xE2\x80\x8D\xE2\x80\x8C\xE2\x81\xA0" "y";
    const auto layout = laidOut(text);
    const auto labels = place(*layout, text, std::nullopt);
    QCOMPARE(labels.size(), size_t(3));
    QCOMPARE(labels[0].text, QString("200D"));
    QCOMPARE(labels[1].text, QString("200C"));
    QCOMPARE(labels[2].text, QString("2060"));
    // Labels at one caret x are laid side by side in text order, while each tick still points at
    // the shared caret after 'x'.
    QVERIFY(labels[0].box.right() < labels[1].box.left());
    QVERIFY(labels[1].box.right() < labels[2].box.left());
    for (const auto& label : labels)
        QCOMPARE(label.tick.x1(), layout->lineAt(0).cursorToX(1));
}

void InvisiblesPainterTest::labelAtTheRowStartStaysInsideTheRow()
{
    const std::string text = "\xEF\xBB\xBF" "a";  // a leading U+FEFF
    const auto layout = laidOut(text);
    const auto labels = place(*layout, text, std::nullopt);
    QCOMPARE(labels.size(), size_t(1));
    QCOMPARE(labels[0].text, QString("FEFF"));
    // At position 0 the label is pushed right to stay inside the row, but the tick stays at caret
    // 0.
    QVERIFY(labels[0].box.left() >= layout->lineAt(0).x());
    QCOMPARE(labels[0].tick.x1(), layout->lineAt(0).cursorToX(0));  // the mark stays where it is
}

void InvisiblesPainterTest::positionsCountUtf16Units()
{
    // U+1F600 takes two UTF-16 units: the WORD JOINER after it is at 2.
    const std::string text = "\xF0\x9F\x98\x80\xE2\x81\xA0" "z";
    const auto layout = laidOut(text);
    const auto labels = place(*layout, text, std::nullopt);
    QCOMPARE(labels.size(), size_t(1));
    QCOMPARE(labels[0].tick.x1(), layout->lineAt(0).cursorToX(2));
}

void InvisiblesPainterTest::lineBreakIsNamedAfterTheLastRow_data()
{
    // The kind travels through the data table as an int and is cast back to LineBreak::Kind before
    // place.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::newRow("CR") << int(LineBreak::Kind::CR) << "CR";
    QTest::newRow("LF") << int(LineBreak::Kind::LF) << "LF";
    QTest::newRow("CRLF") << int(LineBreak::Kind::CRLF) << "CRLF";
    QTest::newRow("NEL") << int(LineBreak::Kind::NEL) << "NEL";
    QTest::newRow("LS") << int(LineBreak::Kind::LS) << "LS";
    QTest::newRow("PS") << int(LineBreak::Kind::PS) << "PS";
}

void InvisiblesPainterTest::lineBreakIsNamedAfterTheLastRow()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    const auto layout = laidOut("abc");
    const auto labels = place(*layout, "abc", static_cast<LineBreak::Kind>(kind));
    QCOMPARE(labels.size(), size_t(1));
    QCOMPARE(labels[0].text, name);
    QVERIFY(labels[0].lineBreak);
    // The line break label starts past the caret after 'abc' and fits within the first row's
    // height.
    QVERIFY(labels[0].box.left() > layout->lineAt(0).cursorToX(3));
    QVERIFY(labels[0].box.top() >= 0);
    QVERIFY(labels[0].box.bottom() <= layout->lineAt(0).height());

    // Even with no text, the break alone yields one label with the same name.
    const auto empty = laidOut("");
    const auto onEmptyLine = place(*empty, "", static_cast<LineBreak::Kind>(kind));
    QCOMPARE(onEmptyLine.size(), size_t(1));
    QCOMPARE(onEmptyLine[0].text, name);
}

void InvisiblesPainterTest::labelsFollowWrappedRows()
{
    // NO-BREAK SPACE on the second row of a wrapped line; the line's break
    // is named after the last row.
    const std::string text = "aaaa bbbb\xC2\xA0" "cc";
    // At 150 pixels with 40 pixel type the text wraps; position 9 is the no-break space after
    // "aaaa bbbb", counting from 0.
    const auto layout = laidOut(text, 150);
    QVERIFY(layout->lineCount() >= 2);
    const auto labels = place(*layout, text, LineBreak::Kind::LF);
    QCOMPARE(labels.size(), size_t(2));
    const QTextLine row = layout->lineForTextPosition(9);
    QVERIFY(row.lineNumber() > 0);
    // labels[0] is the no-break space, at the top of its own row; labels[1] is the LF label on the
    // last row.
    QCOMPARE(labels[0].box.top(), row.y());
    const QTextLine last = layout->lineAt(layout->lineCount() - 1);
    QVERIFY(labels[1].box.top() >= last.y());
}

void InvisiblesPainterTest::paintingLeavesTheTextWhereItWas()
{
    const std::string text = "a\xE2\x80\x8B" "b\xC2\xA0" "c";
    const auto layout = laidOut(text);
    QList<double> before;
    // Records the caret x of every position, from 0 through the text length, before painting.
    for (int i = 0; i <= layout->text().size(); ++i)
        before.append(layout->lineAt(0).cursorToX(i));
    QImage image(400, 100, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    layout->draw(&painter, QPointF(0, 0));
    // A copy with the text alone, so the comparison below proves that paint drew something.
    const QImage textOnly = image.copy();
    Widgets::InvisiblesPainter::paint(painter, *layout, QPointF(0, 0), text, LineBreak::Kind::CRLF);
    painter.end();
    QVERIFY(image != textOnly);  // labels were drawn
    // Painting the labels must leave every caret position unchanged.
    for (int i = 0; i <= layout->text().size(); ++i)
        QCOMPARE(layout->lineAt(0).cursorToX(i), before[i]);
}

QTEST_MAIN(InvisiblesPainterTest)
#include "invisiblespainter_test.moc"
