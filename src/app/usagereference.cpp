/*
 * Builds the usage dialog: a selectable, word-wrapped rich-text label inside a frameless scroll
 * area, above a single Close button. The label's text comes from text(), which joins separately
 * translated paragraphs into one HTML string. The Close button leads to reject(). Whether the
 * dialog is deleted on closing depends on the attributes its owner sets: App::showUsageReference
 * sets WA_DeleteOnClose and keeps one instance through a QPointer.
 */
#include "app/usagereference.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QScrollArea>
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
    // Only selection flags are set, not link activation, so readers can select and copy code
    // points such as 0065 0301 but nothing in the text acts as a link.
    body->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    body->setMargin(4);
    // The text outgrows a small screen (and Japanese runs longer): it
    // scrolls rather than being cut off at the dialog's foot.
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(body);
    // With a resizable widget the label takes the viewport's width, so word wrap follows the
    // dialog's width; with the horizontal bar off, long lines wrap instead of scrolling sideways.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close emits rejected, so the button closes the dialog through reject(), the same path as the
    // Escape key.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll);
    layout->addWidget(buttons);
    // This sets only the starting size; the user can still resize, and the scroll area takes any
    // text taller than the dialog.
    resize(560, 600);
}

QString UsageReference::text()
{
    // Each paragraph is its own tr() string with its inline <b> tags, so a translator handles one
    // paragraph at a time.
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
        tr("Rest the pointer on a character in either area, or on a code point in the line "
           "under an area, to see its name and properties. Click a code point in that line "
           "to select just that character; its context menu copies the code points in other "
           "notations (Copy As)."),
        tr("After a form is pressed, the runs of text it changed are tinted in both areas. "
           "A tinted character's details say why it changed, and selecting inside a tinted "
           "run selects its counterpart in the other area."),
        tr("The line at the bottom of the window tells which forms the focused area's text "
           "is already in and counts its code points, characters, UTF-8 bytes and UTF-16 "
           "units. It also says whether the result is still the input's form and whether the "
           "two texts are identical or equivalent: paste a second text into the result area "
           "to compare two strings that look alike."),
    };
    // Joining with </p><p> and wrapping once gives one <p> element per paragraph: three paragraphs
    // a, b, c become <p>a</p><p>b</p><p>c</p>.
    return QStringLiteral("<p>") + paragraphs.join(QStringLiteral("</p><p>"))
        + QStringLiteral("</p>");
}
