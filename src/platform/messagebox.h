#pragma once

#include <functional>
#include <string>

// The core reports to the user through these seams and never touches a
// widget; the GUI installs the real dialog, tests install recorders.
namespace Platform {

using MessageBoxFunction = std::function<void(const std::string& text)>;

// Shows text in a modal message box (UTF-8), returning when it is dismissed.
void MsgBox(const std::string& text);

// Replaces the message box implementation; an empty function restores the
// default, which writes the text to standard error.
void InstallMessageBox(MessageBoxFunction function);

// Returns the platform's line ending, used inside message texts.
std::string EndOfLine();

}  // namespace Platform
