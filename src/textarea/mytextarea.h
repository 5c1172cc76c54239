#pragma once

#include "widgets/textarea.h"

#include <QMargins>
#include <QString>

#include <string>

// The text area of the window's two large areas: typing aids off, text
// inset and line height under the window's control, and replacement through
// the editor's own undoable editing path.
class myTextArea : public Platform::TextArea {
    Q_OBJECT

public:
    explicit myTextArea(QWidget* parent = nullptr);

    // Switches the typing aids off, then emits Open(); the window calls it
    // once the control has its designed properties.
    virtual void Event_Open();

    // Selects the whole text.
    virtual void SolvedSelectAll();
    // Makes the next edit start a new undo step instead of joining the
    // current run of typing.
    virtual void BreakUndo();
    // Insets the text vertical points above and below and horizontal points
    // left and right.
    virtual void SetMargin(double vertical, double horizontal);
    // Sets whether a line's height includes the font's leading.
    virtual void UsesFontLeading(bool flag);
    // Accepts the font-panel setting; Qt has no font panel, so it has no effect.
    virtual void SetFontPanelMenu(bool flag);
    // Sets the font by name and size; an unknown font leaves the font as it is.
    virtual void SetFontWithName(const QString& name, double size);
    // Sets the platform's system font at size points.
    virtual void SetSystemFont(double size);
    // Returns the point size of the current font.
    virtual double GetFontSize();
    // Sets the platform's fixed-width font at size points.
    virtual void SetFixedPitchFont(double size);

    // Returns the whole text as UTF-8.
    std::string SolvedText() const;
    // Replaces the whole text as one undoable edit.
    void setSolvedText(const std::string& text);
    // Returns the selected text as UTF-8.
    std::string SolvedSelText() const;
    // Replaces the selection (or inserts at the caret) as an undoable edit.
    void setSolvedSelText(const std::string& text);

    // Returns the layout orientation last given (0 horizontal, 1 vertical).
    int LayoutOrientation() const;
    // Records the layout orientation; the view lays lines out horizontally
    // whatever the value.
    void setLayoutOrientation(int orientation);

    // Returns the text's inset from the control's edges, as SetMargin gave it.
    QMargins textInset() const;
    // Returns whether line heights include the font's leading.
    bool usesFontLeading() const;

signals:
    // Emitted at the end of Event_Open, after the typing aids are off.
    void Open();

private:
    void turnOffAutomatic();
    void FindSetting();

    int mLayoutOrientation = 0;
    bool mUsesFontLeading = true;
};
