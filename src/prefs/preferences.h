#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "prefs/prefsclass.h"

// The application's settings: one preferences store, the main window's
// geometry and whether the text areas show invisible characters, read once
// when the application opens and written once when it closes.
namespace Preferences {

// Returns the application's store, or nullptr before Initialize (or Raed) ran.
PrefsClass* Prefs();

// Returns the main window's content rectangle: left, top, width, height.
std::vector<std::int64_t>& pWindowLTWH();

// Returns whether the text areas label invisible characters (off unless
// the settings file turned it on).
bool& pShowInvisibles();

// Replaces the store with a fresh, empty one for the application name.
void Initialize(const std::string& name);

// Sets the window geometry to the designed place and size.
void SetDefault();

// Reads the settings file (or deletes it when Alt and Ctrl are held).
void Raed();

// Stores the window geometry and the invisibles setting and writes the
// settings file; failures are silent.
void Save();

}  // namespace Preferences
