#pragma once

#include <QDialog>
#include <QPointer>

#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// A small modeless prompt that searches one text area: each Find Next
// selects the next match after the area's selection, wrapping to the start.
class FindPrompt : public QDialog {
    Q_OBJECT

public:
    // Searches for the text and selects the next match after the area's
    // selection (wrapping to the start); answers whether there was one.
    using Search = std::function<bool(const QString& needle)>;

    FindPrompt(QWidget* area, Search search);
    explicit FindPrompt(QPlainTextEdit* area);

    // Shows the prompt in front, ready for typing over the last search text.
    void present();

    // Selects the next match in the area; returns false when there is none.
    bool findNext();

private:
    QPointer<QWidget> mArea;
    Search mSearch;
    QLineEdit* mSearchText;
    QPushButton* mFindNextButton;
    QLabel* mStatus;
};
