/*
 * Keeps the installed message box in a function-local static and prints each message as a line on
 * standard error while none is installed; EndOfLine is chosen at compile time.
 */
#include "platform/messagebox.h"

#include <iostream>
#include <utility>

namespace Platform {
namespace {

MessageBoxFunction& messageBox()
{
    static MessageBoxFunction function;
    return function;
}

}  // namespace

void MsgBox(const std::string& text)
{
    if (messageBox())
        messageBox()(text);
    else
        std::cerr << text << '\n';
}

void InstallMessageBox(MessageBoxFunction function)
{
    messageBox() = std::move(function);
}

std::string EndOfLine()
{
#ifdef _WIN32
    return "\r\n";
#else
    return "\n";
#endif
}

}  // namespace Platform
