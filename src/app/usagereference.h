#pragma once

#include <QDialog>

// A short reference to the window: what the areas, readouts, buttons and
// entry field do, and the keys. Shown from the Help menu.
class UsageReference : public QDialog {
    Q_OBJECT

public:
    explicit UsageReference(QWidget* parent = nullptr);

    // Returns the reference as rich text in the user's language.
    static QString text();
};
