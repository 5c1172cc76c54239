#include "window/window1.h"

#include "platform/qt/textarea.h"
#include "textarea/mytextarea.h"
#include "widgets/readoutfield.h"

// The text controls' labels sit beside them as separate widgets, so a
// screen reader learns what each control is from these names.
void Window1::nameTextControls()
{
    mEditField1->setAccessibleName(tr("Target"));
    mEditField2->setAccessibleName(tr("Result"));
    mEditField3->setAccessibleName(tr("Target code points"));
    mEditField4->setAccessibleName(tr("Result code points"));
}
