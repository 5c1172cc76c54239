#include "window/window1.h"

#include "textarea/mytextarea.h"

#include <QKeyEvent>

// Tab is typed into the two large areas, so Ctrl+Tab and Ctrl+Shift+Tab
// lead out of them instead, as in Qt's own editors.
bool Window1::leaveAreaByKeyboard(QObject* watched, const QKeyEvent* key)
{
    if (watched != mEditField1 && watched != mEditField2)
        return false;
    if ((key->modifiers() & Qt::ControlModifier) == 0)
        return false;
    if (key->key() == Qt::Key_Tab)
        return focusNextPrevChild((key->modifiers() & Qt::ShiftModifier) == 0);
    if (key->key() == Qt::Key_Backtab)
        return focusNextPrevChild(false);
    return false;
}
