#pragma once

#include "text/normalizationchanges.h"

#include <QObject>

#include <memory>

namespace Platform {
class TextArea;
}

// Joins each run of the target that the last command changed to its image
// in the result: both are tinted with a light background, and selecting
// inside a changed run in one area selects its counterpart in the other, so
// the readouts under them show the two side by side (00E9 beside
// 0065 0301). Editing either area ends the link and clears the tints.
class ChangeLinks : public QObject {
    Q_OBJECT

public:
    ChangeLinks(Platform::TextArea* target, Platform::TextArea* result, QObject* parent = nullptr);

    // Links the areas by the mapping of the command that just filled the result.
    void commandRan(NormalizationChanges::Mapping mapping);
    // Returns the mapping in force, or null once either area was edited.
    const NormalizationChanges::Mapping* mapping() const;

private:
    void selectionMoved(Platform::TextArea* area);
    void areaEdited();

    Platform::TextArea* mTarget;
    Platform::TextArea* mResult;
    std::shared_ptr<const NormalizationChanges::Mapping> mMapping;
    bool mSelecting = false;
};
