#include "window/window1.h"

#include "text/normalizationchanges.h"
#include "textarea/mytextarea.h"
#include "window/changelinks.h"
#include "window/formstatusline.h"

#include <QPushButton>

#include <utility>

void Window1::PushButton1_Action(QPushButton* button)
{
    normalizeInto(button, "NFC");
}

void Window1::PushButton2_Action(QPushButton* button)
{
    normalizeInto(button, "NFD");
}

void Window1::PushButton3_Action(QPushButton* button)
{
    normalizeInto(button, "NFKC");
}

void Window1::PushButton4_Action(QPushButton* button)
{
    normalizeInto(button, "NFKD");
}

void Window1::normalizeInto(QPushButton* button, const char* formName)
{
    // The whole input is converted whatever is selected in it; an empty
    // input never reaches the text services. The change mapping normalizes
    // the text itself (its result is what UnicodeNormalization returns), so
    // a command pays for one normalization pass plus the mapping's walk,
    // not for two passes.
    // The input is read in place and the result moved into the area: a
    // 64 MiB text must not be held twice more than needed.
    const std::string& source = mEditField1->utf8();
    NormalizationChanges::Mapping mapping =
        source.empty() ? NormalizationChanges::Mapping{} : NormalizationChanges::Map(formName, source);
    mEditField2->setUtf8(std::move(mapping.result));
    mEditField2->setScrollPosition(0);
    mEditField2->setSelStart(0);
    mEditField2->setSelLength(0);
    mFormStatus->commandRan(QString::fromLatin1(formName));
    mChangeLinks->commandRan(std::move(mapping));
    AllButtonDefaultFalse();
    if (button != nullptr)
        button->setDefault(true);
}

void Window1::AllButtonDefaultFalse()
{
    for (QPushButton* button : {mPushButton1, mPushButton2, mPushButton3, mPushButton4})
        button->setDefault(false);
}

QPushButton* Window1::defaultButton() const
{
    for (QPushButton* button : {mPushButton1, mPushButton2, mPushButton3, mPushButton4}) {
        if (button->isDefault())
            return button;
    }
    return nullptr;
}
