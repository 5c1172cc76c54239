#pragma once

#include <functional>

namespace Platform {

using KeyStateFunction = std::function<bool()>;

// Returns whether the Option key (Alt elsewhere) is physically held now.
bool AsyncOptionKey();
// Returns whether the Command key (Ctrl elsewhere) is physically held now.
bool AsyncCommandKey();

// Replaces the key readers; empty functions restore the default, which
// reports both keys as released (a core without a GUI has no keyboard).
void InstallKeyboard(KeyStateFunction optionKey, KeyStateFunction commandKey);

}  // namespace Platform
