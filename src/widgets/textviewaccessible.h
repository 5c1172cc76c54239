#pragma once

#include <QAccessibleWidget>
#include <QString>

#include <cstddef>
#include <string_view>

namespace Widgets {

class TextView;

// What assistive technology sees of a text view: a text it can read,
// select, locate on screen and edit (through the view's undoable edits).
// Offsets are UTF-16 indexes, as Qt's accessibility interfaces count; the
// view's own offsets are UTF-8 bytes, and a character above U+FFFF is two
// units here and four bytes there.
class TextViewAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit TextViewAccessible(TextView* view);

    // Lets Qt make this interface for every text view and reports view's
    // caret and selection moves; safe to call for each view.
    static void attach(TextView* view);

    // Tells assistive technology about an edit of view: constructed before
    // the bytes from..from+removedLength become inserted, it announces the
    // change when it goes out of scope, after the edit.
    class EditAnnouncement {
    public:
        EditAnnouncement(const TextView& view, std::size_t from, std::size_t removedLength,
                         std::string_view inserted);
        ~EditAnnouncement();
        EditAnnouncement(const EditAnnouncement&) = delete;
        EditAnnouncement& operator=(const EditAnnouncement&) = delete;

    private:
        const TextView& mView;
        bool mActive;
        int mPosition = 0;
        QString mRemoved;
        QString mInserted;
    };

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text type) const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    TextView* view() const;
    // Convert between UTF-16 offsets and the view's byte offsets.
    std::size_t byteOffset(int offset) const;
    int utf16Offset(std::size_t byteOffset) const;
};

}  // namespace Widgets
