#pragma once

#include "widgets/readoutfield.h"

#include <QMainWindow>

#include <cstdint>
#include <string>

class QAction;
class QComboBox;
class QEvent;
class QFrame;
class QKeyEvent;
class QLabel;
class QPoint;
class QPushButton;
class QCloseEvent;
class ChangeLinks;
class FormStatusLine;
class myTextArea;

namespace Platform {
class TextArea;
}

// The application's only window: two large text areas joined by the four
// normalization buttons, the code-point readouts under them, the character
// entry below and the font menu beside it.
class Window1 : public QMainWindow {
    Q_OBJECT

public:
    // Builds the window with its sixteen controls, runs their open handlers
    // and then the window's own open handler.
    explicit Window1(QWidget* parent = nullptr);
    ~Window1() override;

    // The controls, under their designer names.
    Platform::TextArea* EditField5() const { return mEditField5; }
    Widgets::ReadoutField* EditField3() const { return mEditField3; }
    QLabel* StaticText5() const { return mStaticText5; }
    QPushButton* PushButton1() const { return mPushButton1; }
    QPushButton* PushButton2() const { return mPushButton2; }
    QPushButton* PushButton3() const { return mPushButton3; }
    QPushButton* PushButton4() const { return mPushButton4; }
    myTextArea* EditField2() const { return mEditField2; }
    QLabel* StaticText7() const { return mStaticText7; }
    QPushButton* BevelButton2() const { return mBevelButton2; }
    Widgets::ReadoutField* EditField4() const { return mEditField4; }
    QComboBox* PopupMenu1() const { return mPopupMenu1; }
    QLabel* StaticText2() const { return mStaticText2; }
    QFrame* Separator2() const { return mSeparator2; }
    QLabel* StaticText1() const { return mStaticText1; }
    myTextArea* EditField1() const { return mEditField1; }

    // Clears the entry prompt on a click; returns false so the click goes on.
    bool EditField5_MouseDown(Platform::TextArea* field, const QPoint& position);
    // Puts the NFC form of the whole input into the result area.
    void PushButton1_Action(QPushButton* button);
    // Puts the NFD form of the whole input into the result area.
    void PushButton2_Action(QPushButton* button);
    // Puts the NFKC form of the whole input into the result area.
    void PushButton3_Action(QPushButton* button);
    // Puts the NFKD form of the whole input into the result area.
    void PushButton4_Action(QPushButton* button);
    // Shows the code points of the result area's selection under it.
    void EditField2_SelChange(myTextArea* area);
    // Sets the result area's text inset and line height once it is open.
    void EditField2_Open(myTextArea* area);
    // Turns the code points of the entry field into the input area's text.
    void BevelButton2_Action(QPushButton* button);
    // Fills the font menu with the input area's font and the installed ones.
    void PopupMenu1_Open(QComboBox* menu);
    // Shows both large areas in the chosen font.
    void PopupMenu1_Change(QComboBox* menu);
    // Shows the code points of the input area's selection under it.
    void EditField1_SelChange(myTextArea* area);
    // Sets the input area's text inset and line height once it is open.
    void EditField1_Open(myTextArea* area);

    // Takes the focus from every control on a background click; returns true.
    bool Event_MouseDown(std::int64_t x, std::int64_t y);
    // Restores the saved geometry and keeps the window on its screen.
    void Event_Open();
    // Records the window's geometry in the settings.
    void Event_Close();

    // Clears the default flag of the four normalization buttons.
    void AllButtonDefaultFalse();
    // Replaces the input area's text with the characters of the entry field.
    void GetGlyph();

    // Returns the normalization button that Return/Enter presses, or null.
    QPushButton* defaultButton() const;

    // The line under the content that states the forms, counts and
    // equivalence of the two areas.
    QLabel* statusLine() const { return mStatusLine; }
    // What the last command changed, linking the two areas' runs.
    ChangeLinks* changeLinks() const { return mChangeLinks; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layOut();
    void createControls();
    void nameControls();
    void createInvisiblesToggle();
    void ShowInvisibles_Toggled(bool shown);
    void setTabOrder();
    void connectHandlers();
    void openControls();
    void createStatusLine();
    void createInspectors();
    void normalizeInto(QPushButton* button, const char* formName);
    bool pressDefaultButton(QWidget* focus);
    bool leaveAreaByKeyboard(QObject* watched, const QKeyEvent* key);

    Platform::TextArea* mEditField5 = nullptr;
    Widgets::ReadoutField* mEditField3 = nullptr;
    QLabel* mStaticText5 = nullptr;
    QPushButton* mPushButton1 = nullptr;
    QPushButton* mPushButton2 = nullptr;
    QPushButton* mPushButton3 = nullptr;
    QPushButton* mPushButton4 = nullptr;
    myTextArea* mEditField2 = nullptr;
    QLabel* mStaticText7 = nullptr;
    QPushButton* mBevelButton2 = nullptr;
    Widgets::ReadoutField* mEditField4 = nullptr;
    QComboBox* mPopupMenu1 = nullptr;
    QLabel* mStaticText2 = nullptr;
    QFrame* mSeparator2 = nullptr;
    QLabel* mStaticText1 = nullptr;
    myTextArea* mEditField1 = nullptr;
    QAction* mShowInvisibles = nullptr;

    QLabel* mStatusLine = nullptr;
    FormStatusLine* mFormStatus = nullptr;
    ChangeLinks* mChangeLinks = nullptr;
};
