#include "platform/qt/qtstrings.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace Platform {
namespace {

bool isPairAt(const QString& text, qsizetype index)
{
    return index + 1 < text.size() && text.at(index).isHighSurrogate()
        && text.at(index + 1).isLowSurrogate();
}

}  // namespace

QString ToQString(const std::string& utf8)
{
    // QString::fromUtf8 drops a leading byte-order mark; here it is a
    // character the user wants to inspect. Stateless: a sequence cut short
    // at the end becomes U+FFFD instead of silently waiting for more bytes.
    QStringDecoder decoder(QStringConverter::Utf8,
                           QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless);
    return decoder.decode(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

std::string ToUtf8(const QString& text)
{
    QStringEncoder encoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    const QByteArray bytes = encoder.encode(text);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

std::int64_t CodePointCount(const QString& text, qsizetype utf16Index)
{
    const qsizetype end = std::clamp<qsizetype>(utf16Index, 0, text.size());
    std::int64_t count = 0;
    for (qsizetype i = 0; i < end; ++i, ++count) {
        if (isPairAt(text, i) && i + 1 < end)
            ++i;
    }
    return count;
}

qsizetype Utf16IndexOfCodePoint(const QString& text, std::int64_t codePoints)
{
    qsizetype index = 0;
    for (std::int64_t n = 0; n < codePoints && index < text.size(); ++n)
        index += isPairAt(text, index) ? 2 : 1;
    return index;
}

}  // namespace Platform
