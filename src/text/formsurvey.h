#pragma once

#include "text/formstatus.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

// Works out what FormStatus tells of a text (its forms and counts) and how
// it relates to a second text, a slice at a time: a caller on the GUI
// thread runs one slice per turn of its event loop, so a 10 MiB text never
// holds up a keystroke. The answers equal FormStatus::InForms, Count and
// Relate on the whole texts.
class FormSurvey {
public:
    // Reads both texts where they are, without copies (two 64 MiB texts
    // would otherwise be held twice): they must stay unchanged while the
    // survey lives, so a caller drops it on any edit.
    FormSurvey(std::string_view text, std::string_view other);
    ~FormSurvey();
    FormSurvey(const FormSurvey&) = delete;
    FormSurvey& operator=(const FormSurvey&) = delete;

    // Does about budget bytes of work (at least one normalization segment);
    // returns true once every answer is known.
    bool advance(std::size_t budget);
    bool done() const;

    // Valid once done.
    const FormStatus::Badges& badges() const { return mBadges; }
    const FormStatus::Counts& counts() const { return mCounts; }
    FormStatus::Relation relation() const { return mRelation; }

private:
    class Normalized;
    class Graphemes;

    void surveyText(std::size_t budget);
    void relate(std::size_t budget);

    std::string_view mText;
    std::string_view mOther;
    std::size_t mPosition = 0;
    std::unique_ptr<Graphemes> mGraphemes;
    FormStatus::Badges mBadges{true, true, true, true};
    FormStatus::Counts mCounts;
    bool mTextSurveyed = false;

    // The relation is settled by comparing both texts under NFD, then under
    // NFKD, each normalized a slice at a time.
    std::unique_ptr<Normalized> mFirst;
    std::unique_ptr<Normalized> mSecond;
    int mRelationStep = 0;  // 0 bytes, 1 NFD, 2 NFKD, 3 settled
    FormStatus::Relation mRelation = FormStatus::Relation::NotEquivalent;
};
