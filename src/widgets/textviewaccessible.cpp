#include "widgets/textviewaccessible.h"

#include "widgets/textview.h"

namespace Widgets {
namespace {

QAccessibleInterface* makeInterface(const QString& /*className*/, QObject* object)
{
    if (auto* view = qobject_cast<TextView*>(object))
        return new TextViewAccessible(view);
    return nullptr;
}

}  // namespace

TextViewAccessible::TextViewAccessible(TextView* view)
    : QAccessibleWidget(view, QAccessible::EditableText)
{
}

void TextViewAccessible::installFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(&makeInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

QAccessible::State TextViewAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    const auto* view = static_cast<const TextView*>(widget());
    state.editable = !view->isReadOnly();
    state.readOnly = view->isReadOnly();
    state.multiLine = view->wrapping();
    state.selectableText = true;
    return state;
}

}  // namespace Widgets
