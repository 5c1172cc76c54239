#pragma once

namespace Platform {

// The application's own display name: it titles the window and names the
// preferences folder and file on every platform.
inline constexpr const char* kApplicationName = "Velmora";
inline constexpr const char* kApplicationVersion = "0.7.0";

}  // namespace Platform
