#include "window/areainspector.h"

#include "text/characterinfo.h"
#include "text/utf8.h"
#include "widgets/textarea.h"
#include "window/changelinks.h"
#include "window/inspectorwords.h"

#include <QHelpEvent>
#include <QToolTip>

#include <algorithm>
#include <string_view>

AreaInspector::AreaInspector(Platform::TextArea* area, Side side, const ChangeLinks* links, QObject* parent)
    : QObject(parent), mArea(area), mSide(side), mLinks(links)
{
    mArea->installEventFilter(this);
}

bool AreaInspector::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != mArea || event->type() != QEvent::ToolTip)
        return QObject::eventFilter(watched, event);
    auto* help = static_cast<QHelpEvent*>(event);
    const std::optional<Widgets::TextView::DrawnCharacter> character = mArea->characterAt(help->pos());
    const QString text = character ? tooltipOf(*character) : QString();
    if (text.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    // The tooltip goes when the pointer leaves the character, so that the
    // next one it rests on gets its own.
    QToolTip::showText(help->globalPos(), text, mArea, character->box);
    return true;
}

QString AreaInspector::tooltipOf(const Widgets::TextView::DrawnCharacter& character) const
{
    const std::string_view bytes =
        std::string_view(mArea->utf8()).substr(character.from, character.to - character.from);
    std::vector<char32_t> codePoints;
    for (std::size_t at = 0; at < bytes.size();)
        codePoints.push_back(Utf8::next(bytes, at));
    if (codePoints.empty())
        return {};
    // Qt tells which cluster a glyph belongs to, not which code point of
    // it: the first one is described and the others are named after it.
    QString text = reasonLine(mArea->codePointOffset(character.from), codePoints.size())
                   + InspectorWords::characterTooltip(codePoints.front());
    if (codePoints.size() > 1) {
        // A base with hundreds of marks is one character too: the list
        // stops where a tooltip would outgrow the screen.
        constexpr std::size_t kListed = 10;
        const std::size_t listed = std::min(codePoints.size() - 1, kListed);
        text += QStringLiteral("\n\n") + InspectorWords::otherCodePointsTitle();
        for (std::size_t i = 1; i <= listed; ++i)
            text += QLatin1Char('\n') + QString::fromStdString(CharacterInfo::Title(codePoints[i]));
        if (codePoints.size() - 1 > listed)
            text += QLatin1Char('\n') + InspectorWords::moreCodePoints(codePoints.size() - 1 - listed);
    }
    return text;
}

QString AreaInspector::reasonLine(std::int64_t firstCodePoint, std::size_t count) const
{
    const NormalizationChanges::Mapping* mapping = mLinks != nullptr ? mLinks->mapping() : nullptr;
    if (mapping == nullptr)
        return {};
    for (std::size_t i = 0; i < count; ++i) {
        const std::int64_t offset = firstCodePoint + static_cast<std::int64_t>(i);
        const NormalizationChanges::ChangedRun* run = mSide == Side::Target
                                                          ? NormalizationChanges::RunAtInput(*mapping, offset)
                                                          : NormalizationChanges::RunAtResult(*mapping, offset);
        if (run != nullptr)
            return InspectorWords::changedRunLine(mapping->reasonOf(*run)) + QStringLiteral("\n\n");
    }
    return {};
}
