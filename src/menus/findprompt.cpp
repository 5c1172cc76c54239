#include "menus/findprompt.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>

FindPrompt::FindPrompt(QPlainTextEdit* area)
    : QDialog(area)
    , mArea(area)
    , mSearchText(new QLineEdit(this))
    , mFindNextButton(new QPushButton(tr("Find Next"), this))
    , mStatus(new QLabel(this))
{
    setObjectName(QStringLiteral("FindPrompt"));
    setWindowTitle(tr("Find"));
    mSearchText->setObjectName(QStringLiteral("FindText"));
    mSearchText->setMinimumWidth(240);
    mFindNextButton->setObjectName(QStringLiteral("FindNext"));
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
    if (!mArea || needle.isEmpty())
        return false;
    const QTextDocument* document = mArea->document();
    // A cursor with a selection makes the search start after it.
    QTextCursor match = document->find(needle, mArea->textCursor());
    if (match.isNull())
        match = document->find(needle, 0);
    if (match.isNull()) {
        mStatus->setText(tr("Not found"));
        return false;
    }
    mStatus->clear();
    mArea->setTextCursor(match);
    mArea->ensureCursorVisible();
    return true;
}
