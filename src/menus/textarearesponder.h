#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class FindPrompt;
class QPlainTextEdit;

// Gives a plain-text area the commands Qt's editor lacks (find, delete the
// selection) and says which editing commands it can carry out now.
class TextAreaResponder : public QObject {
    Q_OBJECT

public:
    explicit TextAreaResponder(QPlainTextEdit* area);

    // Answers whether the area can carry out the action now.
    Q_INVOKABLE bool validateMenuItem(const QString& action, int tag) const;
    // Opens the find prompt for the area when tag is 1 (show the find interface).
    Q_INVOKABLE void performFindPanelAction(int tag);
    // Deletes the selected text as one undoable edit.
    Q_INVOKABLE void deleteSelection();

    // The tag by which the find action asks for its prompt.
    static constexpr int kShowFindInterface = 1;

private:
    QPlainTextEdit* area() const;

    QPointer<FindPrompt> mPrompt;
};
