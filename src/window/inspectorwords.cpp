/*
 * Supplies translated words that the character-info and change-reason services assemble into
 * tooltips and lines, plus a few whole translated lines of the inspector. Every lookup goes
 * through the InspectorWords translation context, so each string marked with QT_TRANSLATE_NOOP
 * here is found at run time under the context it was extracted with. The word sets are rebuilt on
 * every call, so a tooltip or reason line uses the translator installed at that moment.
 */
#include "window/inspectorwords.h"

#include <QCoreApplication>

namespace InspectorWords {
namespace {

// Texts are marked with their context so that lupdate files them where
// the lookup below finds them.
std::string translated(const char* text)
{
    // Converts to a UTF-8 std::string because the text services work in std::string. A text
    // without a translation comes back as given.
    return QCoreApplication::translate("InspectorWords", text).toStdString();
}

}  // namespace

CharacterInfo::TooltipWords tooltipWords()
{
    CharacterInfo::TooltipWords words;
    words.alias = translated(QT_TRANSLATE_NOOP("InspectorWords", "Alias"));
    words.category = translated(QT_TRANSLATE_NOOP("InspectorWords", "Category"));
    words.script = translated(QT_TRANSLATE_NOOP("InspectorWords", "Script"));
    words.block = translated(QT_TRANSLATE_NOOP("InspectorWords", "Block"));
    words.combiningClass = translated(QT_TRANSLATE_NOOP("InspectorWords", "Combining class"));
    words.decomposition = translated(QT_TRANSLATE_NOOP("InspectorWords", "Decomposition"));
    words.none = translated(QT_TRANSLATE_NOOP("InspectorWords", "none"));
    words.canonical = translated(QT_TRANSLATE_NOOP("InspectorWords", "canonical"));
    words.quickCheck = translated(QT_TRANSLATE_NOOP("InspectorWords", "Quick check"));
    words.answers = {translated(QT_TRANSLATE_NOOP("InspectorWords", "Yes")), translated(QT_TRANSLATE_NOOP("InspectorWords", "No")), translated(QT_TRANSLATE_NOOP("InspectorWords", "Maybe"))};
    words.compositionExcluded = translated(QT_TRANSLATE_NOOP("InspectorWords", "Excluded from composition"));
    return words;
}

NormalizationChanges::ReasonWords reasonWords()
{
    NormalizationChanges::ReasonWords words;
    words.canonicalDecomposition = translated(QT_TRANSLATE_NOOP("InspectorWords", "decomposed (canonical)"));
    words.compatibilityMapping = translated(QT_TRANSLATE_NOOP("InspectorWords", "compatibility mapping"));
    words.reordered = translated(QT_TRANSLATE_NOOP("InspectorWords", "reordered by combining class"));
    words.composed = translated(QT_TRANSLATE_NOOP("InspectorWords", "composed"));
    words.compositionExcluded = translated(QT_TRANSLATE_NOOP("InspectorWords", "composition excluded"));
    words.hangulDecomposed = translated(QT_TRANSLATE_NOOP("InspectorWords", "Hangul syllable decomposed"));
    words.hangulComposed = translated(QT_TRANSLATE_NOOP("InspectorWords", "Hangul syllable composed"));
    return words;
}

QString characterTooltip(char32_t codePoint)
{
    // Describes the code point first, then lets the tooltip builder phrase that description with
    // the translated labels.
    return QString::fromStdString(CharacterInfo::TooltipText(CharacterInfo::Describe(codePoint), tooltipWords()));
}

QString changedRunLine(const NormalizationChanges::Reason& reason)
{
    return QCoreApplication::translate("InspectorWords", "Changed: %1")
        .arg(QString::fromStdString(NormalizationChanges::ReasonText(reason, reasonWords())));
}

QString otherCodePointsTitle()
{
    return QCoreApplication::translate("InspectorWords", "Also in this character:");
}

QString moreCodePoints(std::size_t count)
{
    // %1 is the count as a number: a count of 3 gives "… and 3 more".
    return QCoreApplication::translate("InspectorWords", "… and %1 more").arg(count);
}

QString formatTitle(CopyAs::Format format)
{
    // The first four titles are the notation itself and stay untranslated. The byte, unit and name
    // titles carry words, so they go through translation. Each title writes the same two sample
    // code points, so the menu shows what the format looks like.
    switch (format) {
    case CopyAs::Format::UPlus:
        return QStringLiteral("U+0065 U+0301");
    case CopyAs::Format::Escapes16:
        return QStringLiteral("\\u0065\\u0301");
    case CopyAs::Format::EscapesBraced:
        return QStringLiteral("\\u{65}\\u{301}");
    case CopyAs::Format::HtmlHex:
        return QStringLiteral("&#x65;&#x301;");
    case CopyAs::Format::Utf8Bytes:
        return QCoreApplication::translate("InspectorWords", "UTF-8 bytes (65 CC 81)");
    case CopyAs::Format::Utf16Units:
        return QCoreApplication::translate("InspectorWords", "UTF-16 units (0065 0301)");
    case CopyAs::Format::Names:
        return QCoreApplication::translate("InspectorWords", "Names");
    }
    // Reached only for a value outside the listed formats, and it yields an empty title.
    return {};
}

}  // namespace InspectorWords
