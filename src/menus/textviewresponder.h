#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class FindPrompt;

namespace Widgets {
class TextView;
}

// Gives Velmora's text view the find command of the Edit menu; the view
// answers the other editing actions itself.
class TextViewResponder : public QObject {
    Q_OBJECT

public:
    explicit TextViewResponder(Widgets::TextView* view);

    // Answers whether the view can carry out the action now.
    Q_INVOKABLE bool validateMenuItem(const QString& action, int tag) const;
    // Opens the find prompt for the view when tag is 1 (show the find interface).
    Q_INVOKABLE void performFindPanelAction(int tag);

    // Selects the next match of needle after the selection, wrapping to
    // the start; letters A to Z match either case, everything else exactly.
    static bool findNext(Widgets::TextView* view, const QString& needle);

private:
    Widgets::TextView* view() const;

    QPointer<FindPrompt> mPrompt;
};
