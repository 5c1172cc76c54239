#include "window/window1.h"

#include "widgets/textarea.h"
#include "textarea/mytextarea.h"
#include "widgets/readoutfield.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

// The labels sit beside their controls as separate widgets, and some
// captions are symbols, so a screen reader learns what each control is and
// does from these names and descriptions.
void Window1::nameControls()
{
    mEditField1->setAccessibleName(tr("Target"));
    mEditField2->setAccessibleName(tr("Result"));
    mEditField3->setAccessibleName(tr("Target code points"));
    mEditField4->setAccessibleName(tr("Result code points"));
    mEditField5->setAccessibleName(tr("Code points to enter"));
    mEditField5->setAccessibleDescription(
        tr("Hexadecimal code points separated by spaces, such as 0065 0301"));

    const QString converts = tr("Shows the whole target text in %1 in the result area");
    for (QPushButton* button : {mPushButton1, mPushButton2, mPushButton3, mPushButton4}) {
        button->setAccessibleName(button->text());
        button->setAccessibleDescription(converts.arg(button->text()));
    }
    mBevelButton2->setAccessibleName(tr("Get Character"));
    mBevelButton2->setAccessibleDescription(
        tr("Replaces the target text with the characters of the code points entered"));
    mPopupMenu1->setAccessibleName(tr("Font"));
    mPopupMenu1->setAccessibleDescription(tr("The font of the target and result texts"));
    mStaticText2->setBuddy(mPopupMenu1);
    mStaticText1->setAccessibleName(tr("becomes"));
}
