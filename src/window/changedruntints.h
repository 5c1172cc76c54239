#pragma once

#include "text/normalizationchanges.h"
#include "widgets/textview.h"

#include <QColor>

#include <cstddef>
#include <memory>
#include <vector>

// The tints of a command's changed runs in one of the two areas, found by
// byte range as the view paints. A long text has millions of runs counted
// in code points; rather than a byte range for each, the byte offset of
// every 256th run is kept and the runs near a painted range are converted
// on the way.
class ChangedRunTints {
public:
    enum class Side { Input, Result };

    // text is the area's text, which must stay as it is while the tints
    // are used (an edit drops them).
    ChangedRunTints(std::shared_ptr<const NormalizationChanges::Mapping> mapping, Side side,
                    const std::string& text, QColor colour);

    std::vector<Widgets::TextView::Tint> operator()(std::size_t from, std::size_t to) const;

private:
    static constexpr std::size_t kRunsPerMark = 256;

    std::int64_t startOf(const NormalizationChanges::ChangedRun& run) const;
    std::int64_t lengthOf(const NormalizationChanges::ChangedRun& run) const;

    std::shared_ptr<const NormalizationChanges::Mapping> mMapping;
    Side mSide;
    const std::string* mText;
    QColor mColour;
    std::vector<std::size_t> mMarkBytes;  // where run number k * kRunsPerMark starts
};
