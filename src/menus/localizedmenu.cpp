/*
 * Reads each menu title through Platform::LocalizedString, giving it a lookup key, the English
 * text to fall back on, and the requested language, which is passed through unchanged. Every
 * reader follows the same pattern, so adding a title means adding a function here and its
 * declaration in the header.
 */
#include "menus/localizedmenu.h"

#include "platform/localizedstring.h"

namespace LocalizedMenu {

std::string kFile(const std::string& language)
{
    return Platform::LocalizedString("LocalizedMenu.kFile", "File", language);
}

std::string kFileClose(const std::string& language)
{
    return Platform::LocalizedString("LocalizedMenu.kFileClose", "Close", language);
}

std::string kEdit(const std::string& language)
{
    return Platform::LocalizedString("LocalizedMenu.kEdit", "Edit", language);
}

std::string kCut(const std::string& language)
{
    return Platform::LocalizedString("LocalizedMenu.kCut", "Cut", language);
}

std::string kCopy(const std::string& language)
{
    return Platform::LocalizedString("LocalizedMenu.kCopy", "Copy", language);
}

std::string kPaste(const std::string& language)
{
    return Platform::LocalizedString("LocalizedMenu.kPaste", "Paste", language);
}

std::string kDelete(const std::string& language)
{
    return Platform::LocalizedString("LocalizedMenu.kDelete", "Delete", language);
}

std::string kSelectAll(const std::string& language)
{
    return Platform::LocalizedString("LocalizedMenu.kSelectAll", "Select All", language);
}

std::string kFind(const std::string& language)
{
    // Three full stops, not U+2026 HORIZONTAL ELLIPSIS.
    return Platform::LocalizedString("LocalizedMenu.kFind", "Find...", language);
}

std::string kWindow(const std::string& language)
{
    return Platform::LocalizedString("LocalizedMenu.kWindow", "Window", language);
}

std::string kMinimize(const std::string& language)
{
    return Platform::LocalizedString("LocalizedMenu.kMinimize", "Minimize", language);
}

std::string kZoom(const std::string& language)
{
    return Platform::LocalizedString("LocalizedMenu.kZoom", "Zoom", language);
}

std::string kBringAllToFront(const std::string& language)
{
    return Platform::LocalizedString("LocalizedMenu.kBringAllToFront", "Bring All to Front",
                                     language);
}

std::string kHelp(const std::string& language)
{
    return Platform::LocalizedString("LocalizedMenu.kHelp", "Help", language);
}

std::string kLang(const std::string& language)
{
    // Looked up like any title, so the code it answers comes from the same translation set that
    // supplies the titles; its fallback is the code en rather than a menu text.
    return Platform::LocalizedString("LocalizedMenu.kLang", "en", language);
}

}  // namespace LocalizedMenu
