#pragma once

#include "text/formstatus.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <optional>

class FormSurvey;
class QLabel;
class QWidget;

namespace Platform {
class TextArea;
}

// The line under the window's content that tells, for the area that has or
// last had the focus, which forms its text is already in and how long it
// is, and how the two areas relate: whether the result still shows the
// last command's form of the target, and whether the texts are identical,
// canonically or compatibility equivalent, or not equivalent.
//
// Edits only mark the line stale; the survey runs after a pause in typing
// and in slices between events, so a keystroke never waits for it.
class FormStatusLine : public QObject {
    Q_OBJECT

public:
    // What the last command left in the result area, seen from now.
    enum class CommandState { None, Current, TargetChanged, ResultChanged };

    // What the line states.
    struct Facts {
        bool resultFocused = false;
        FormStatus::Badges badges{true, true, true, true};
        FormStatus::Counts counts;
        CommandState command = CommandState::None;
        QString form;  // of the last command
        std::optional<FormStatus::Relation> relation;
    };

    FormStatusLine(QLabel* label, Platform::TextArea* target, Platform::TextArea* result,
                   QObject* parent = nullptr);
    ~FormStatusLine() override;

    // Records that a command just put the form of the target into the result.
    void commandRan(const QString& form);

    // Returns the line's text for facts.
    static QString text(const Facts& facts);

    // Milliseconds of quiet after an edit before the survey starts.
    static constexpr int kTypingPause = 250;

private:
    void areaEdited(Platform::TextArea* area);
    void focusMoved(QWidget* now);
    void schedule();
    void startSurvey();
    void surveyStep();
    void show();

    QLabel* mLabel;
    Platform::TextArea* mTarget;
    Platform::TextArea* mResult;
    Facts mFacts;
    QTimer mPause;
    QTimer mStep;
    std::unique_ptr<FormSurvey> mSurvey;
};
