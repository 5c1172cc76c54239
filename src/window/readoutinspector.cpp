/*
 * Connects a hexadecimal readout field to the text area it lists. tokens splits the readout line
 * into runs of hex digits with their code points, and tokenAt maps a character offset to one run.
 * The tooltip filter, the click handler and the Copy As submenu each reparse the field's current
 * text through these two, so nothing is cached.
 */
#include "window/readoutinspector.h"

#include "widgets/readoutfield.h"
#include "widgets/textarea.h"
#include "window/inspectorwords.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QToolTip>

namespace {

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

}  // namespace

ReadoutInspector::ReadoutInspector(Widgets::ReadoutField* field, Platform::TextArea* area, QObject* parent)
    : QObject(parent), mField(field), mArea(area)
{
    mField->installEventFilter(this);
    connect(mField, &Widgets::ReadoutField::clicked, this, &ReadoutInspector::selectCodePoint);
    connect(mField, &Widgets::ReadoutField::contextMenuAboutToShow, this, &ReadoutInspector::addCopyAs);
}

std::vector<ReadoutInspector::Token> ReadoutInspector::tokens(const std::string& line)
{
    std::vector<Token> result;
    const auto length = static_cast<std::int64_t>(line.size());
    // Any character that is not a hex digit separates tokens. For example, "0065 0301" yields the
    // runs [0,4) and [5,9), and position 4 falls in neither.
    for (std::int64_t at = 0; at < length;) {
        if (!isHexDigit(line[static_cast<std::size_t>(at)])) {
            ++at;
            continue;
        }
        Token token;
        token.start = at;
        while (at < length && isHexDigit(line[static_cast<std::size_t>(at)]))
            ++at;
        token.end = at;
        const std::vector<char32_t> value =
            CopyAs::CodePointsOfReadout(std::string_view(line).substr(static_cast<std::size_t>(token.start),
                                                                      static_cast<std::size_t>(token.end - token.start)));
        // A run that the readout parser turns into no code point is dropped, so token indexes
        // count only runs that parsed. Otherwise the first code point of the run is kept.
        if (value.empty())
            continue;
        token.codePoint = value.front();
        result.push_back(token);
    }
    return result;
}

int ReadoutInspector::tokenAt(const std::string& line, std::int64_t character)
{
    const std::vector<Token> all = tokens(line);
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (character >= all[i].start && character < all[i].end)
            return static_cast<int>(i);
    }
    return -1;
}

bool ReadoutInspector::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != mField || event->type() != QEvent::ToolTip)
        return QObject::eventFilter(watched, event);
    auto* help = static_cast<QHelpEvent*>(event);
    const std::string line = mField->Text();
    const int index = tokenAt(line, mField->characterAt(help->pos()));
    // On a blank the filter still consumes the event after hiding any open tooltip, so the field
    // shows no tooltip of its own.
    if (index < 0) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    const char32_t codePoint = tokens(line)[static_cast<std::size_t>(index)].codePoint;
    QToolTip::showText(help->globalPos(), InspectorWords::characterTooltip(codePoint), mField);
    return true;
}

void ReadoutInspector::selectCodePoint(std::int64_t character)
{
    const int index = tokenAt(mField->Text(), character);
    if (index < 0 || mArea->SelLength() <= 0)
        return;
    // The readout lists the area's selection from its start, one code
    // point per token.
    const std::int64_t start = mArea->SelStart() + index;
    // For example, with the area's selection starting at 10, a click on the third token (index 2)
    // selects one code point at 12.
    mArea->setFocus(Qt::MouseFocusReason);
    mArea->setSelStart(start);
    mArea->setSelLength(1);
}

void ReadoutInspector::addCopyAs(QMenu* menu)
{
    const std::vector<char32_t> codePoints = codePointsToCopy();
    menu->addSeparator();
    QMenu* copyAs = menu->addMenu(tr("Copy As"));
    copyAs->setObjectName(QStringLiteral("CopyAs"));
    copyAs->setEnabled(!codePoints.empty());
    for (const CopyAs::Format format : CopyAs::kFormats) {
        // The code points are captured by value when the menu opens, so a choice copies what was
        // selected at that time.
        copyAs->addAction(InspectorWords::formatTitle(format), this, [codePoints, format] {
            QGuiApplication::clipboard()->setText(QString::fromStdString(CopyAs::Text(codePoints, format)));
        });
    }
}

std::vector<char32_t> ReadoutInspector::codePointsToCopy() const
{
    // The code points the readout's selection touches, or all of them.
    const std::int64_t from = mField->SelStart();
    const std::int64_t to = from + mField->SelLength();
    std::vector<char32_t> codePoints;
    for (const Token& token : tokens(mField->Text())) {
        // With no selection (from equal to to), every token is copied. Otherwise a token counts
        // when it overlaps the range at all, so selecting offsets 2 to 6 of "0065 0301" copies
        // both code points.
        if (from == to || (token.end > from && token.start < to))
            codePoints.push_back(token.codePoint);
    }
    return codePoints;
}
