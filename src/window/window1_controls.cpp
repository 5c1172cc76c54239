/*
 * Builds the window's sixteen controls at fixed positions inside the content widget and gives them
 * their fonts, colors and behavior. Small helpers do the repeated work: creating and placing each
 * child, applying a shared text-area record, handling both readout field classes, and styling the
 * captions and command buttons.
 */
#include "window/window1.h"

#include "platform/qt/fonts.h"
#include "widgets/textarea.h"
#include "textarea/mytextarea.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include <type_traits>

namespace {

const QColor kPromptGrey(0x99, 0x99, 0x99);

// The control is a child of content, which owns and deletes it. Its geometry is in content's
// coordinates, and where controls overlap, those created later are stacked above earlier ones.
template <typename Control>
Control* addControl(QWidget* content, const char* name, const QRect& geometry)
{
    auto* control = new Control(content);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(geometry);
    return control;
}

// Holds one text area's look and limits, applied in one call so that the two large areas share a
// single record.
struct TextSettings {
    bool multiline;
    bool readOnly;
    int maximumTypedLength;
    QColor color;
    const char* font;
    double size;
};

void applyTextSettings(Platform::TextArea* field, const TextSettings& settings)
{
    field->setMultiline(settings.multiline);
    field->setReadOnly(settings.readOnly);
    field->setMaximumTypedLength(settings.maximumTypedLength);
    field->setTextColor(settings.color);
    field->setTextFont(QString::fromUtf8(settings.font));
    field->setTextSize(settings.size);

    // The rest is common to every text area: a styled frame, no focus ring on macOS and no scroll
    // bars.
    field->setFrameShape(QFrame::StyledPanel);
    field->setAttribute(Qt::WA_MacShowFocusRect, false);
    field->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    field->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, Qt::white);
    // The selection shows only while the field has the focus.
    palette.setBrush(QPalette::Inactive, QPalette::Highlight, Qt::transparent);
    // Selected text keeps the normal text color when inactive. Together with the transparent
    // highlight, an unfocused field shows no trace of its selection.
    palette.setBrush(QPalette::Inactive, QPalette::HighlightedText, palette.brush(QPalette::Text));
    field->setPalette(palette);
}

// Works on any one-line read-only field class, so the readouts can use a
// field built for very long lines.
template <typename Field>
void configureReadout(Field* field, int maximumTypedLength)
{
    // The branch is chosen at compile time, so the other field class needs only the setters used
    // in the else branch. That class gets no palette or scroll-bar settings.
    if constexpr (std::is_base_of_v<Platform::TextArea, Field>) {
        applyTextSettings(field, {false, true, maximumTypedLength, Qt::black, "Courier", 14});
    } else {
        field->setMaximumTypedLength(maximumTypedLength);
        field->setTextColor(Qt::black);
        field->setTextFont(QStringLiteral("Courier"));
        field->setTextSize(14);
        field->setFrameShape(QFrame::StyledPanel);
    }
}

QLabel* configureLabel(QLabel* label, const char* caption, double size, Qt::Alignment alignment,
                       bool wraps)
{
    label->setText(QString::fromUtf8(caption));
    label->setFont(Platform::FontForName(QString::fromUtf8(Platform::kInterfaceFontName), size));
    label->setAlignment(alignment);
    label->setWordWrap(wraps);
    label->setAutoFillBackground(true);
    // Labels are plain captions with no selecting or link following. The filled background paints
    // over whatever lies behind them.
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

QPushButton* configureButton(QPushButton* button, const char* caption, double size)
{
    button->setText(QString::fromUtf8(caption));
    button->setFont(Platform::FontForName(QString::fromUtf8(Platform::kInterfaceFontName), size));
    // Neither default flag is set here. Return reaches a normalization button only through the
    // window's own key filter.
    button->setAutoDefault(false);
    button->setDefault(false);
    // A click runs the command without taking the focus from the text the
    // user is editing; Tab still reaches the button.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

void prepareLargeArea(myTextArea* area)
{
    area->setSolvedText(std::string());
    area->setSolvedSelText(std::string());
    area->setLayoutOrientation(0);
}

}  // namespace

void Window1::createControls()
{
    QWidget* content = centralWidget();
    // Shared by both large areas: multi-line, editable, black System text at size 64.
    const TextSettings largeArea{true, false, 0, Qt::black, "System", 64};

    mEditField5 = addControl<Platform::TextArea>(content, "EditField5", {20, 251, 288, 24});
    applyTextSettings(mEditField5, {false, false, 0, kPromptGrey, "Lucida Grande", 12});
    // Starts with the prompt in grey, which the field's mouse-down handler clears on a click.
    mEditField5->setText("Enter codepoint");
    // The field's class is taken from the member's declared type. Changing that declaration
    // changes which class is built here and which configureReadout branch runs.
    mEditField3 = addControl<std::remove_pointer_t<decltype(mEditField3)>>(content, "EditField3", {20, 168, 288, 24});
    configureReadout(mEditField3, 12);
    mStaticText5 = configureLabel(addControl<QLabel>(content, "StaticText5", {20, 10, 153, 16}),
                                  "Target:", 0, Qt::AlignLeft | Qt::AlignTop, true);
    mPushButton1 = configureButton(addControl<QPushButton>(content, "PushButton1", {320, 38, 60, 20}), "NFC", 12);
    mPushButton2 = configureButton(addControl<QPushButton>(content, "PushButton2", {320, 69, 60, 20}), "NFD", 12);
    mPushButton3 = configureButton(addControl<QPushButton>(content, "PushButton3", {320, 100, 60, 20}), "NFKC", 12);
    mPushButton4 = configureButton(addControl<QPushButton>(content, "PushButton4", {320, 131, 60, 20}), "NFKD", 12);
    mEditField2 = addControl<myTextArea>(content, "EditField2", {392, 31, 288, 127});
    applyTextSettings(mEditField2, largeArea);
    // Each large area starts with empty solved texts and layout orientation 0 before its open
    // handler runs.
    prepareLargeArea(mEditField2);
    mStaticText7 = configureLabel(addControl<QLabel>(content, "StaticText7", {392, 10, 156, 16}),
                                  "Result:", 0, Qt::AlignLeft | Qt::AlignTop, true);
    mBevelButton2 = configureButton(addControl<QPushButton>(content, "BevelButton2", {20, 220, 288, 22}),
                                    "↑↑   Get Character   ↑↑", 0);
    mEditField4 = addControl<std::remove_pointer_t<decltype(mEditField4)>>(content, "EditField4", {392, 168, 288, 24});
    configureReadout(mEditField4, 0);
    mPopupMenu1 = addControl<QComboBox>(content, "PopupMenu1", {380, 236, 300, 22});
    // The font menu uses the system font rather than the interface font of the labels and buttons,
    // and it takes the focus only by Tab.
    mPopupMenu1->setFont(Platform::FontForName(QString::fromUtf8(Platform::kSystemFontName), 0));
    mPopupMenu1->setFocusPolicy(Qt::TabFocus);
    mStaticText2 = configureLabel(addControl<QLabel>(content, "StaticText2", {332, 238, 42, 20}),
                                  "Font:", 12, Qt::AlignRight | Qt::AlignTop, true);
    mSeparator2 = addControl<QFrame>(content, "Separator2", {20, 203, 660, 7});
    mSeparator2->setFrameShape(QFrame::HLine);
    mSeparator2->setFrameShadow(QFrame::Sunken);
    mStaticText1 = configureLabel(addControl<QLabel>(content, "StaticText1", {320, 161, 60, 23}),
                                  "➾", 36, Qt::AlignCenter, false);
    mEditField1 = addControl<myTextArea>(content, "EditField1", {20, 29, 288, 127});
    applyTextSettings(mEditField1, largeArea);
    prepareLargeArea(mEditField1);
}
