#pragma once

#include <QAccessibleWidget>

namespace Widgets {

class TextView;

// What assistive technology sees of a text view: an editable text. The
// text and editable-text interfaces (offsets in UTF-16 units, as Qt's
// accessibility counts) belong in this class.
class TextViewAccessible : public QAccessibleWidget {
public:
    explicit TextViewAccessible(TextView* view);

    // Lets Qt make this interface for every text view; safe to call often.
    static void installFactory();

    QAccessible::State state() const override;
};

}  // namespace Widgets
