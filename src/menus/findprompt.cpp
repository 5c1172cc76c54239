/*
 * Builds a modeless find dialog for one text area and leaves the searching to a Search callback.
 * The QPlainTextEdit constructor supplies searchDocument, which selects the next match after the
 * cursor and wraps to the start. The general constructor lays out the field, the Find Next button
 * and a status line. findNext runs the callback with the field's text and shows Not found on a
 * miss, and editing the text clears that message.
 */
#include "menus/findprompt.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Qt's editor searches its document, ignoring case.
bool searchDocument(QPlainTextEdit* area, const QString& needle)
{
    const QTextDocument* document = area->document();
    // A cursor with a selection makes the search start after it.
    QTextCursor match = document->find(needle, area->textCursor());
    // With nothing after the cursor, the search runs again from position 0, so a match before the
    // cursor is still found.
    if (match.isNull())
        match = document->find(needle, 0);
    if (match.isNull())
        return false;
    area->setTextCursor(match);
    area->ensureCursorVisible();
    return true;
}

}  // namespace

FindPrompt::FindPrompt(QPlainTextEdit* area)
    : FindPrompt(area, [area](const QString& needle) { return searchDocument(area, needle); })
{
}

FindPrompt::FindPrompt(QWidget* area, Search search)
    : QDialog(area)
    , mArea(area)
    , mSearch(std::move(search))
    , mSearchText(new QLineEdit(this))
    , mFindNextButton(new QPushButton(tr("Find Next"), this))
    , mStatus(new QLabel(this))
{
    setObjectName(QStringLiteral("FindPrompt"));
    setWindowTitle(tr("Find"));
    mSearchText->setObjectName(QStringLiteral("FindText"));
    mSearchText->setMinimumWidth(240);
    mFindNextButton->setObjectName(QStringLiteral("FindNext"));
    // As the default button, it runs when Return is pressed in the field.
    mFindNextButton->setDefault(true);
    mStatus->setObjectName(QStringLiteral("FindStatus"));

    auto* layout = new QGridLayout(this);
    layout->addWidget(mSearchText, 0, 0);
    layout->addWidget(mFindNextButton, 0, 1);
    layout->addWidget(mStatus, 1, 0, 1, 2);

    connect(mFindNextButton, &QPushButton::clicked, this, &FindPrompt::findNext);
    connect(mSearchText, &QLineEdit::textEdited, mStatus, &QLabel::clear);
}

void FindPrompt::present()
{
    show();
    raise();
    activateWindow();
    mSearchText->setFocus();
    mSearchText->selectAll();
}

bool FindPrompt::findNext()
{
    const QString needle = mSearchText->text();
    // mArea is a QPointer, so it reads null once the area has been deleted.
    if (!mArea || needle.isEmpty())
        return false;
    if (!mSearch(needle)) {
        mStatus->setText(tr("Not found"));
        return false;
    }
    mStatus->clear();
    return true;
}
