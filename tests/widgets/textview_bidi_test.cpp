#include "widgets/textview.h"

#include <QApplication>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QTest>

#include <memory>
#include <string>

namespace {

// A paint device that keeps the text of every text item drawn on it, so a
// test can tell which runs of text were shaped and drawn together.
class TextItemRecorder : public QPaintDevice {
public:
    explicit TextItemRecorder(QSize size) : mSize(size), mEngine(this) {}

    QPaintEngine* paintEngine() const override { return &mEngine; }
    const QStringList& items() const { return mEngine.items; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return mSize.width();
        case PdmHeight: return mSize.height();
        case PdmDepth: return 32;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        explicit Engine(TextItemRecorder* device) : QPaintEngine(AllFeatures), mDevice(device) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath&) override {}
        void drawTextItem(const QPointF&, const QTextItem& item) override { items.append(item.text()); }
        Type type() const override { return User; }
        QStringList items;

    private:
        TextItemRecorder* mDevice;
    };

    QSize mSize;
    mutable Engine mEngine;
};

std::string utf8(const QString& text)
{
    return text.toStdString();
}

}  // namespace

// Right-to-left text in the view: each paragraph takes its direction from
// its first strong character and aligns as Qt's own editors align it, and
// a selection inside a joined Arabic word leaves the word shaped whole.
class TextViewBidiTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void paragraphsAlignByTheirOwnDirection_data();
    void paragraphsAlignByTheirOwnDirection();
    void oneLineViewKeepsRightToLeftTextInView();
    void partialSelectionDrawsTheArabicWordWhole();

private:
    std::unique_ptr<Widgets::TextView> mView;
};

void TextViewBidiTest::init()
{
    mView = std::make_unique<Widgets::TextView>();
    mView->setWrapping(true);
    mView->resize(400, 200);
    mView->show();
    QApplication::setActiveWindow(mView.get());
    QVERIFY(QTest::qWaitForWindowActive(mView.get()));
    mView->setFocus();
}

void TextViewBidiTest::cleanup()
{
    mView.reset();
}

void TextViewBidiTest::paragraphsAlignByTheirOwnDirection_data()
{
    QTest::addColumn<QString>("paragraph");
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("Arabic") << QStringLiteral(u"\u0645\u0631\u062D\u0628\u0627 \u0628\u0643\u0645") << true;
    QTest::newRow("Hebrew") << QStringLiteral(u"\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD") << true;
    QTest::newRow("Latin") << QStringLiteral(u"hello world") << false;
    QTest::newRow("Arabic first, then Latin") << QStringLiteral(u"\u0645\u0631\u062D\u0628\u0627 abc") << true;
    QTest::newRow("Latin first, then Arabic") << QStringLiteral(u"abc \u0645\u0631\u062D\u0628\u0627") << false;
    QTest::newRow("digits, then Hebrew") << QStringLiteral(u"123 \u05E9\u05DC\u05D5\u05DD") << true;
}

void TextViewBidiTest::paragraphsAlignByTheirOwnDirection()
{
    QFETCH(QString, paragraph);
    QFETCH(bool, rightToLeft);
    // The paragraph follows one of the other direction: each one decides
    // for itself.
    const std::string other = rightToLeft ? "left to right" : "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D";
    const std::string text = other + "\n" + utf8(paragraph);
    mView->setUtf8(text);
    const double middle = mView->viewport()->width() / 2.0;

    // A short paragraph stays on the side it starts from: both ends of a
    // right-to-left one lie right of the middle, of the other, left of it.
    const double start = mView->caretRect(other.size() + 1).center().x();
    const double end = mView->caretRect(text.size()).center().x();
    QCOMPARE(start > middle, rightToLeft);
    QCOMPARE(end > middle, rightToLeft);
    QCOMPARE(mView->caretRect(0).center().x() > middle, !rightToLeft);
    QCOMPARE(mView->caretRect(other.size()).center().x() > middle, !rightToLeft);
}

void TextViewBidiTest::oneLineViewKeepsRightToLeftTextInView()
{
    mView->setWrapping(false);
    const std::string text = utf8(QStringLiteral(u"\u0645\u0631\u062D\u0628\u0627 \u0628\u0643\u0645"));
    mView->setUtf8(text);
    for (const std::size_t offset : {std::size_t{0}, text.size()}) {
        const QRectF caret = mView->caretRect(offset);
        QVERIFY2(!caret.isEmpty() && caret.left() >= 0 && caret.right() <= mView->viewport()->width(),
                 qPrintable(QStringLiteral("caret at byte %1 drawn at x %2").arg(offset).arg(caret.left())));
    }
}

void TextViewBidiTest::partialSelectionDrawsTheArabicWordWhole()
{
    // U+0633 U+0644 U+0627 U+0645: four letters that join; shaping a
    // selected part on its own would draw its letters in isolated forms.
    const QString word = QStringLiteral(u"\u0633\u0644\u0627\u0645");
    const std::string text = "x " + utf8(word) + " y";
    mView->setUtf8(text);
    const std::size_t wordStart = 2;
    mView->setSelection(wordStart + 2, wordStart + 6);  // the two middle letters

    TextItemRecorder recorder(mView->viewport()->size());
    mView->viewport()->render(&recorder);

    bool drewArabic = false;
    for (const QString& item : recorder.items()) {
        if (!item.contains(QChar(0x0644)) && !item.contains(QChar(0x0627)))
            continue;
        drewArabic = true;
        QVERIFY2(item.contains(word), qPrintable(QStringLiteral("drew a piece of the word: ") + item));
    }
    QVERIFY(drewArabic);
}

QTEST_MAIN(TextViewBidiTest)
#include "textview_bidi_test.moc"
