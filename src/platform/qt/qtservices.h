#pragma once

namespace Platform {

// Installs the Qt message box and keyboard readers behind the platform
// seams; call once after the QApplication exists.
void InstallQtServices();

}  // namespace Platform
