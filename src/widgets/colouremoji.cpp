/*
 * Gives a view a format provider that sets the colour emoji family on emoji runs of the text it
 * lays out.
 */
#include "widgets/colouremoji.h"

#include "platform/qt/emojifont.h"
#include "widgets/emojiformats.h"
#include "widgets/textview.h"

namespace Widgets {

void DrawEmojiInColour(TextView& view)
{
    const QString family = Platform::EmojiFamily();
    if (family.isEmpty())
        return;
    // `family` is captured by value, so the provider keeps it after this function returns.
    view.setFormatProvider([family](std::string_view bytes, std::size_t /*from*/) {
        return EmojiFormats(bytes, family);
    });
}

}  // namespace Widgets
