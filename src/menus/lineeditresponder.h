#pragma once

#include <QObject>
#include <QString>

class QLineEdit;

// Says which editing commands a one-line field can carry out now, and
// deletes its selection for the Delete command.
class LineEditResponder : public QObject {
    Q_OBJECT

public:
    explicit LineEditResponder(QLineEdit* field);

    // Answers whether the field can carry out the action now.
    Q_INVOKABLE bool validateMenuItem(const QString& action, int tag) const;
    // Deletes the selected text, and nothing when there is no selection.
    Q_INVOKABLE void deleteSelection();

private:
    QLineEdit* field() const;
};
