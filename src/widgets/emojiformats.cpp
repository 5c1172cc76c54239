/*
 * Turns the emoji-presentation runs found in UTF-8 text into Qt format ranges that change only the
 * font family.
 */
#include "widgets/emojiformats.h"

#include "text/emojipresentation.h"
#include "widgets/utf16cursor.h"

namespace Widgets {

QList<QTextLayout::FormatRange> EmojiFormats(std::string_view bytes, const QString& family)
{
    QList<QTextLayout::FormatRange> formats;
    if (family.isEmpty())
        return formats;
    // Only the family changes: size and style follow the text's font.
    QTextCharFormat emoji;
    emoji.setFontFamilies(QStringList{family});
    Utf16Cursor cursor(bytes);
    for (const auto& run : EmojiPresentation::emojiRuns(bytes)) {
        // Run offsets and lengths are UTF-8 byte positions; the cursor converts them to the
        // layout's UTF-16 indexes. A four-byte emoji therefore becomes a range two units long.
        const int start = cursor.indexAt(run.offset);
        const int end = cursor.indexAt(run.offset + run.length);
        formats.append({start, end - start, emoji});
    }
    return formats;
}

}  // namespace Widgets
