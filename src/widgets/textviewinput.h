#pragma once

#include <QPoint>
#include <QVariant>

#include <cstddef>
#include <string>

class QContextMenuEvent;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QInputMethodEvent;
class QKeyEvent;
class QMouseEvent;
class QWheelEvent;

namespace Widgets {

class TextView;

// Turns what the user does to a TextView into caret moves and edits: keys
// (arrows, Backspace and Delete step by grapheme cluster; Alt+Left/Right by
// code point, so a lone combining mark can be selected), the mouse, the
// wheel, input methods (preedit is shown, never put into the text until
// committed), the context menu, and drags and drops.
class TextViewInput {
public:
    explicit TextViewInput(TextView& view);

    bool overridesShortcut(QKeyEvent* event) const;
    // Returns false for keys the view leaves to its parent.
    bool keyPress(QKeyEvent* event);
    void inputMethod(QInputMethodEvent* event);
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const;
    void mousePress(QMouseEvent* event);
    void mouseMove(QMouseEvent* event);
    void mouseRelease(QMouseEvent* event);
    void mouseDoubleClick(QMouseEvent* event);
    void wheel(QWheelEvent* event);
    void contextMenu(QContextMenuEvent* event);
    void dragEnter(QDragEnterEvent* event);
    void dragMove(QDragMoveEvent* event);
    void drop(QDropEvent* event);

    // Called on every caret move; a move that is not up or down forgets
    // the column that up and down keep to.
    void caretMoved();

private:
    bool edit(QKeyEvent* event);
    bool move(QKeyEvent* event);
    void moveTo(std::size_t offset, bool extend);
    std::size_t nextWord(std::size_t offset) const;
    std::size_t previousWord(std::size_t offset) const;
    void startDrag();

    TextView& mView;
    double mColumnX = -1;
    bool mMovingVertically = false;
    bool mSelecting = false;
    bool mMayDrag = false;
    QPoint mPressPoint;
};

}  // namespace Widgets
