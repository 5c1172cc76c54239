#pragma once

#include <QObject>
#include <QString>

class QApplication;

// Gives the application the Bring All to Front command.
class ApplicationResponder : public QObject {
    Q_OBJECT

public:
    explicit ApplicationResponder(QApplication* application);

    // Answers whether the application can carry out the action now.
    Q_INVOKABLE bool validateMenuItem(const QString& action, int tag) const;
    // Raises every visible window, keeping the active one on top.
    Q_INVOKABLE void arrangeInFront();
};
