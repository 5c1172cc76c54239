#include "app/usagereference.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

UsageReference::UsageReference(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("UsageReference"));
    setWindowTitle(tr("Using Velmora"));
    auto* body = new QLabel(text(), this);
    body->setObjectName(QStringLiteral("UsageText"));
    body->setWordWrap(true);
    body->setTextFormat(Qt::RichText);
    body->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    body->setMinimumWidth(480);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(body);
    layout->addWidget(buttons);
}

QString UsageReference::text()
{
    const QStringList paragraphs{
        tr("Type or paste text into the input area on the left, then press a form: the whole "
           "text appears in that form in the result area on the right."),
        tr("<b>NFC</b> composes: a letter and its combining marks become one character where "
           "Unicode has one (e + U+0301 becomes é). <b>NFD</b> decomposes: é becomes e and "
           "U+0301. <b>NFKC</b> and <b>NFKD</b> also replace compatibility characters by "
           "their plain equivalents (the ligature ﬁ becomes f and i, ① becomes 1) before "
           "composing or decomposing."),
        tr("Select text in either area to see its code points, in hexadecimal, in the line "
           "under that area: a decomposed é reads 0065 0301."),
        tr("In the entry field, type code points in hexadecimal separated by spaces (0041 "
           "30A, either letter case), then press Get Character to put those characters into "
           "the input area."),
        tr("Keys: Return presses the form pressed last. Tab types a tab in the two areas; "
           "Ctrl+Tab and Ctrl+Shift+Tab move to the next or previous control, and Tab and "
           "Shift+Tab do elsewhere. Ctrl+F finds text in an area."),
        tr("Show Invisibles (Ctrl+Shift+I, or an area's context menu) labels the characters "
           "that draw nothing or look like a space with their code points (200B, 00A0, FE0F) "
           "and names each line break at the end of its line (CR, LF, CRLF, NEL, LS, PS). "
           "The text itself never changes."),
    };
    return QStringLiteral("<p>") + paragraphs.join(QStringLiteral("</p><p>"))
        + QStringLiteral("</p>");
}
