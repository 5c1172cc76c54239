#pragma once

#include "menus/mainmenubar.h"

#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

// A window shaped like the application's: the shared bar, two text areas and
// a button (something focusable that is no text area).
class TestWindow : public QMainWindow {
public:
    TestWindow()
        : input(new QPlainTextEdit)
        , result(new QPlainTextEdit)
        , button(new QPushButton(QStringLiteral("NFC")))
    {
        setMenuBar(MainMenuBar::instance());
        auto* central = new QWidget;
        auto* layout = new QVBoxLayout(central);
        input->setObjectName(QStringLiteral("EditField1"));
        result->setObjectName(QStringLiteral("EditField2"));
        layout->addWidget(input);
        layout->addWidget(result);
        layout->addWidget(button);
        setCentralWidget(central);
        resize(400, 300);
    }

    QPlainTextEdit* input;
    QPlainTextEdit* result;
    QPushButton* button;
};
