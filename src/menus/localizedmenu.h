#pragma once

#include <string>

// The menu titles as localized texts: each reader takes a language ("" for
// the user's own) and answers the translation, or its English default.
namespace LocalizedMenu {

std::string kFile(const std::string& language);
std::string kFileClose(const std::string& language);
std::string kEdit(const std::string& language);
std::string kCut(const std::string& language);
std::string kCopy(const std::string& language);
std::string kPaste(const std::string& language);
std::string kDelete(const std::string& language);
std::string kSelectAll(const std::string& language);
std::string kFind(const std::string& language);
std::string kWindow(const std::string& language);
std::string kMinimize(const std::string& language);
std::string kZoom(const std::string& language);
std::string kBringAllToFront(const std::string& language);
std::string kHelp(const std::string& language);
// Answers the language of the translation set in use ("en" without one).
std::string kLang(const std::string& language);

// Loads the embedded translations for the user's locale and installs Qt's
// translation lookup behind Platform::LocalizedString.
void InstallLookup();

}  // namespace LocalizedMenu
