/*
 * Maps a form name, compared ignoring letter case, to ICU's shared normalizer and to two flags for
 * that form. All three public functions use the same linear lookup in one fixed table. An unknown
 * name gives nullptr from Named and false from both flag queries.
 */
#include "text/normalizers.h"

#include "text/icuerror.h"
#include "text/textequality.h"

#include <unicode/normalizer2.h>

namespace Normalizers {
namespace {

using NormalizerGetter = const icu::Normalizer2* (*)(UErrorCode&);

struct NamedForm {
    const char* name;
    NormalizerGetter instance;
    // True for NFC and NFKC; compatibility is true for NFKD and NFKC.
    bool composes;
    bool compatibility;
};

// Tried in this order; the first name equal to the asked one (ignoring case) wins.
const NamedForm kForms[] = {
    {"NFD", &icu::Normalizer2::getNFDInstance, false, false},
    {"NFKD", &icu::Normalizer2::getNFKDInstance, false, true},
    {"NFC", &icu::Normalizer2::getNFCInstance, true, false},
    {"NFKC", &icu::Normalizer2::getNFKCInstance, true, true},
};

const NamedForm* formNamed(const std::string& formName)
{
    for (const auto& form : kForms) {
        if (TextEquality::equalsIgnoringCase(formName, form.name))
            return &form;
    }
    return nullptr;
}

}  // namespace

const icu::Normalizer2* Named(const std::string& formName)
{
    const NamedForm* form = formNamed(formName);
    if (form == nullptr)
        return nullptr;
    UErrorCode status = U_ZERO_ERROR;
    // ICU reports failure through status rather than by throwing, so the next line turns a failed
    // data load into an exception.
    const icu::Normalizer2* normalizer = form->instance(status);
    IcuError::throwIfFailed(status, "Loading the Unicode normalization data");
    return normalizer;
}

bool Composes(const std::string& formName)
{
    const NamedForm* form = formNamed(formName);
    return form != nullptr && form->composes;
}

bool IsCompatibility(const std::string& formName)
{
    const NamedForm* form = formNamed(formName);
    return form != nullptr && form->compatibility;
}

}  // namespace Normalizers
