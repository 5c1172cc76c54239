#include "window/window1.h"

#include "text/unicodenormalization.h"
#include "textarea/mytextarea.h"

#include <QPushButton>

void Window1::PushButton1_Action(QPushButton* button)
{
    normalizeInto(button, &UnicodeNormalization::NFC);
}

void Window1::PushButton2_Action(QPushButton* button)
{
    normalizeInto(button, &UnicodeNormalization::NFD);
}

void Window1::PushButton3_Action(QPushButton* button)
{
    normalizeInto(button, &UnicodeNormalization::NFKC);
}

void Window1::PushButton4_Action(QPushButton* button)
{
    normalizeInto(button, &UnicodeNormalization::NFKD);
}

void Window1::normalizeInto(QPushButton* button, Conversion convert)
{
    // The whole input is converted whatever is selected in it; an empty
    // input never reaches the text services.
    const std::string source = mEditField1->Text();
    mEditField2->setText(source.empty() ? std::string() : convert(source));
    mEditField2->setScrollPosition(0);
    mEditField2->setSelStart(0);
    mEditField2->setSelLength(0);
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
