#pragma once

#include <QAccessibleWidget>
#include <QString>

namespace Widgets {

class ReadoutField;

// What assistive technology sees of a readout field: a read-only text whose
// code points can be read, selected and located on screen. Offsets are
// UTF-16 indexes, as Qt's accessibility interfaces count.
class ReadoutFieldAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ReadoutFieldAccessible(ReadoutField* field);

    // Lets Qt make this interface for every readout field; safe to call often.
    static void installFactory();
    // Tells assistive technology that the field's line replaced before.
    static void announceTextReplaced(ReadoutField* field, const QString& before);
    // Tells assistive technology where the field's caret and selection are.
    static void announceSelection(ReadoutField* field);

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

private:
    ReadoutField* field() const;
};

}  // namespace Widgets
