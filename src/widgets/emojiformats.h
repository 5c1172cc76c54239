#pragma once

#include <QList>
#include <QString>
#include <QTextLayout>

#include <string_view>

namespace Widgets {

// Returns formats that draw the emoji-presentation clusters of bytes (the
// UTF-8 a layout shows) with the colour emoji family, as ranges of the
// layout's UTF-16 string; none when family is empty (no colour emoji font
// installed), so the text then draws exactly as without them. Clusters
// with text presentation (VS15, or text by default) keep the text fonts.
QList<QTextLayout::FormatRange> EmojiFormats(std::string_view bytes, const QString& family);

}  // namespace Widgets
