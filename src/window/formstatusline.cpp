/*
 * Keeps a label up to date with two lines. The first gives the normalization-form badges and the
 * counts of the focused area. The second tells whether the result still matches the last command
 * and how target and result relate. Each edit, focus switch or command calls schedule, which drops
 * any running survey and restarts a single-shot pause. When the pause ends, startSurvey builds a
 * FormSurvey over both texts, and a zero-interval timer advances it kSliceBytes per turn until it
 * finishes and its facts are copied and shown. Edits and commands also call show at once, so the
 * command state updates before new counts arrive.
 */
#include "window/formstatusline.h"

#include "widgets/textarea.h"
#include "text/formsurvey.h"

#include <QApplication>
#include <QLabel>

#include <exception>

namespace {

// Bytes surveyed per turn of the event loop: about a millisecond of work.
constexpr std::size_t kSliceBytes = 128 * 1024;

// Form names are paired by index, so inForms must hold at most four entries. An example of the
// output is "NFC ✓ NFD ✗ NFKC ✓ NFKD ✓".
QString badges(const FormStatus::Badges& inForms)
{
    static const char* const forms[] = {"NFC", "NFD", "NFKC", "NFKD"};
    QStringList parts;
    for (std::size_t form = 0; form < inForms.size(); ++form)
        parts << QString::fromLatin1(forms[form]) + (inForms[form] ? QStringLiteral(" ✓") : QStringLiteral(" ✗"));
    return parts.join(QLatin1Char(' '));
}

QString relationText(FormStatus::Relation relation)
{
    switch (relation) {
    case FormStatus::Relation::Identical:
        return FormStatusLine::tr("Target and Result are identical");
    case FormStatus::Relation::CanonicallyEquivalent:
        return FormStatusLine::tr("Target and Result are canonically equivalent");
    case FormStatus::Relation::CompatibilityEquivalent:
        return FormStatusLine::tr("Target and Result are compatibility equivalent");
    case FormStatus::Relation::NotEquivalent:
        return FormStatusLine::tr("Target and Result are not equivalent");
    }
    // This is reached only for a value outside the four enumerators.
    return {};
}

}  // namespace

FormStatusLine::FormStatusLine(QLabel* label, Platform::TextArea* target, Platform::TextArea* result,
                               QObject* parent)
    : QObject(parent), mLabel(label), mTarget(target), mResult(result)
{
    // Typing restarts the pause, so the survey waits until edits stop.
    mPause.setSingleShot(true);
    mPause.setInterval(kTypingPause);
    connect(&mPause, &QTimer::timeout, this, &FormStatusLine::startSurvey);
    // A zero interval runs a step on each turn of the event loop, between other events, so the
    // window stays responsive.
    mStep.setInterval(0);
    connect(&mStep, &QTimer::timeout, this, &FormStatusLine::surveyStep);

    connect(mTarget, &Platform::TextArea::textChanged, this, [this] { areaEdited(mTarget); });
    connect(mResult, &Platform::TextArea::textChanged, this, [this] { areaEdited(mResult); });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { focusMoved(now); });
    // An initial survey fills the label at startup.
    schedule();
}

FormStatusLine::~FormStatusLine() = default;

void FormStatusLine::commandRan(const QString& form)
{
    // This follows the areaEdited call caused by writing the result, and it undoes the
    // ResultChanged state set there.
    mFacts.command = CommandState::Current;
    mFacts.form = form;
    schedule();
    show();
}

QString FormStatusLine::text(const Facts& facts)
{
    // Two lines: the focused area's own text, then how the areas relate.
    const QString area = facts.resultFocused ? tr("Result") : tr("Target");
    const QString own = area + QStringLiteral(": ") + badges(facts.badges) + QStringLiteral(" · ")
        + tr("%1 code points, %2 characters, %3 UTF-8 bytes, %4 UTF-16 units")
              .arg(facts.counts.codePoints)
              .arg(facts.counts.graphemeClusters)
              .arg(facts.counts.utf8Bytes)
              .arg(facts.counts.utf16Units);
    QStringList relation;
    // Any other command state adds no command part.
    if (facts.command == CommandState::Current)
        relation << tr("Result = %1 of Target").arg(facts.form);
    else if (facts.command == CommandState::TargetChanged)
        relation << tr("Result is out of date");
    // This part is left out when the survey gave no relation.
    if (facts.relation)
        relation << relationText(*facts.relation);
    return relation.isEmpty() ? own : own + QLatin1Char('\n') + relation.join(QStringLiteral(" · "));
}

void FormStatusLine::areaEdited(Platform::TextArea* area)
{
    // The command's own assignment to the result is followed by
    // commandRan, which sets the state back to current.
    if (mFacts.command == CommandState::Current)
        mFacts.command = area == mTarget ? CommandState::TargetChanged : CommandState::ResultChanged;
    schedule();
    show();
}

void FormStatusLine::focusMoved(QWidget* now)
{
    if (now != mTarget && now != mResult)
        return;
    const bool resultFocused = now == mResult;
    // Refocusing the same area needs no new survey, and focus moving to other widgets keeps the
    // last area.
    if (resultFocused == mFacts.resultFocused)
        return;
    mFacts.resultFocused = resultFocused;
    schedule();
}

void FormStatusLine::schedule()
{
    // The step timer stops before the survey is dropped, so no step runs on a discarded survey.
    mStep.stop();
    mSurvey.reset();
    mPause.start();
}

void FormStatusLine::startSurvey()
{
    const Platform::TextArea* focused = mFacts.resultFocused ? mResult : mTarget;
    const Platform::TextArea* other = mFacts.resultFocused ? mTarget : mResult;
    try {
        // The survey reads the texts in place; any edit drops it (schedule).
        mSurvey = std::make_unique<FormSurvey>(focused->utf8(), other->utf8());
    } catch (const std::exception&) {
        // A text too long for ICU keeps the last answers rather than
        // stopping the window.
        return;
    }
    // The step timer keeps firing until surveyStep stops it.
    mStep.start();
}

void FormStatusLine::surveyStep()
{
    try {
        // advance returns true once the survey is complete. Until then the timer calls again, and
        // a null survey from a timeout already queued is ignored.
        if (!mSurvey || !mSurvey->advance(kSliceBytes))
            return;
    } catch (const std::exception&) {
        // When a step fails, the survey is abandoned and the last facts stay on show.
        mStep.stop();
        mSurvey.reset();
        return;
    }
    mStep.stop();
    mFacts.badges = mSurvey->badges();
    mFacts.counts = mSurvey->counts();
    mFacts.relation = mSurvey->relation();
    // The results are copied, so the survey and its views of the texts can go.
    mSurvey.reset();
    show();
}

void FormStatusLine::show()
{
    const QString line = text(mFacts);
    mLabel->setText(line);
    mLabel->setToolTip(line);
}
