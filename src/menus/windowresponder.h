#pragma once

#include <QObject>
#include <QString>

class QWidget;

// Gives a window the Zoom command and says which window commands it can
// carry out now (a fixed-size window cannot zoom).
class WindowResponder : public QObject {
    Q_OBJECT

public:
    explicit WindowResponder(QWidget* window);

    // Answers whether the window can carry out the action now.
    Q_INVOKABLE bool validateMenuItem(const QString& action, int tag) const;
    // Toggles the window between its normal and its maximized size.
    Q_INVOKABLE void performZoom();

private:
    QWidget* window() const;
    bool resizable() const;
};
