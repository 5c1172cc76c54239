#include "platform/qt/qtservices.h"

#include "platform/application.h"
#include "platform/keyboard.h"
#include "platform/messagebox.h"
#include "platform/qt/qtstrings.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>

namespace Platform {
namespace {

void showMessageBox(const std::string& text)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(QString::fromUtf8(kApplicationName));
    // Engine messages quote the user's pattern; rich text would swallow "<".
    box.setTextFormat(Qt::PlainText);
    box.setText(ToQString(text));
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

bool modifierHeld(Qt::KeyboardModifier modifier)
{
    // The state right now, not the one of the last event the application saw.
    return QGuiApplication::queryKeyboardModifiers().testFlag(modifier);
}

}  // namespace

void InstallQtServices()
{
    InstallMessageBox(showMessageBox);
    // Qt already reports macOS's Command key as Control.
    InstallKeyboard([] { return modifierHeld(Qt::AltModifier); },
                    [] { return modifierHeld(Qt::ControlModifier); });
}

}  // namespace Platform
