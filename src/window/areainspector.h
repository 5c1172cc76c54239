#pragma once

#include "widgets/textview.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <vector>

class ChangeLinks;

namespace Platform {
class TextArea;
}

// Makes the characters of a large area answer a hover: the tooltip says
// what Unicode says of the code point under the pointer and, inside a run
// the last command changed, why it changed. Over empty space there is none.
class AreaInspector : public QObject {
    Q_OBJECT

public:
    // Which side of the last command the area shows.
    enum class Side { Target, Result };

    AreaInspector(Platform::TextArea* area, Side side, const ChangeLinks* links, QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString tooltipOf(const Widgets::TextView::DrawnCharacter& character) const;
    QString reasonLine(std::int64_t firstCodePoint, std::size_t count) const;

    Platform::TextArea* mArea;
    Side mSide;
    const ChangeLinks* mLinks;
};
