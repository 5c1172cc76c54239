/*
 * Holds the two installed key readers in one function-local static. Each query answers false while
 * its reader is empty, and InstallKeyboard replaces both readers together.
 */
#include "platform/keyboard.h"

#include <utility>

namespace Platform {
namespace {

struct KeyReaders {
    KeyStateFunction option;
    KeyStateFunction command;
};

KeyReaders& readers()
{
    static KeyReaders keys;
    return keys;
}

}  // namespace

bool AsyncOptionKey()
{
    return readers().option && readers().option();
}

bool AsyncCommandKey()
{
    return readers().command && readers().command();
}

void InstallKeyboard(KeyStateFunction optionKey, KeyStateFunction commandKey)
{
    readers() = {std::move(optionKey), std::move(commandKey)};
}

}  // namespace Platform
