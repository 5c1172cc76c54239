/*
 * Maps each named action to a slot and finds the object that should receive it now. The search
 * runs from the focus widget through its parents up to their window, then to the active window,
 * then to the application. An object that lacks a slot can gain it from a helper child, created on
 * first use for text views, text areas, line fields, windows and the application. TargetForAction
 * returns the first object or helper that has the action's slot. ValidateAction asks that
 * receiver's validation methods, and SendAction invokes the slot by name, passing the tag only
 * where the binding says so.
 */
#include "menus/responderchain.h"

#include "menus/applicationresponder.h"
#include "menus/lineeditresponder.h"
#include "menus/textarearesponder.h"
#include "menus/textviewresponder.h"
#include "menus/windowresponder.h"
#include "widgets/textview.h"

#include <QApplication>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>

namespace {

// Every widget has close() and showMinimized(); only a window may take the
// window commands, or Close would hide the focused text area instead.
enum class Scope { AnyObject, WindowOnly };

// One row of the action table: the slot is written in Qt's normalized signature form, which
// indexOfMethod needs for an exact match, and takesTag says whether the slot gets the tag as its
// int argument.
struct Binding {
    const char* action;
    const char* slot;
    Scope scope;
    bool takesTag;
};

constexpr std::array kBindings{
    Binding{"undo:", "undo()", Scope::AnyObject, false},
    Binding{"redo:", "redo()", Scope::AnyObject, false},
    Binding{"selectAll:", "selectAll()", Scope::AnyObject, false},
    Binding{"cut:", "cut()", Scope::AnyObject, false},
    Binding{"copy:", "copy()", Scope::AnyObject, false},
    Binding{"paste:", "paste()", Scope::AnyObject, false},
    Binding{"delete:", "deleteSelection()", Scope::AnyObject, false},
    Binding{"performClose:", "close()", Scope::WindowOnly, false},
    Binding{"performMiniaturize:", "showMinimized()", Scope::WindowOnly, false},
    Binding{"performZoom:", "performZoom()", Scope::WindowOnly, false},
    Binding{"arrangeInFront:", "arrangeInFront()", Scope::AnyObject, false},
    Binding{"performFindPanelAction:", "performFindPanelAction(int)", Scope::AnyObject, true},
};

const char* const kValidateMenuItem = "validateMenuItem(QString,int)";
const char* const kValidateUserInterfaceItem = "validateUserInterfaceItem(QString)";

const Binding* bindingFor(const std::string& action)
{
    // An unknown action gives null, which leaves SlotFor empty and makes TargetForAction and
    // SendAction fail.
    for (const Binding& binding : kBindings) {
        if (action == binding.action)
            return &binding;
    }
    return nullptr;
}

bool hasMethod(const QObject* object, const char* signature)
{
    // Only slots, signals and Q_INVOKABLE methods are in the meta-object, so a plain member
    // function of the same name is not found.
    return object->metaObject()->indexOfMethod(signature) >= 0;
}

// Returns the helper that gives a toolkit object the commands it lacks,
// attached on first use so that it lives exactly as long as its object.
template <typename Helper, typename Object>
QObject* attachedHelper(Object* object)
{
    // Only direct children are searched, and a null name matches any, so an existing helper of
    // this type is reused instead of a second one being attached.
    if (auto* helper = object->template findChild<Helper*>(QString(), Qt::FindDirectChildrenOnly))
        return helper;
    return new Helper(object);
}

QObject* helperOf(QObject* object)
{
    // The first matching cast decides which helper an object gets, so a type that passes more than
    // one test takes the earlier helper.
    if (auto* view = qobject_cast<Widgets::TextView*>(object))
        return attachedHelper<TextViewResponder>(view);
    if (auto* area = qobject_cast<QPlainTextEdit*>(object))
        return attachedHelper<TextAreaResponder>(area);
    if (auto* field = qobject_cast<QLineEdit*>(object))
        return attachedHelper<LineEditResponder>(field);
    if (auto* widget = qobject_cast<QWidget*>(object); widget && widget->isWindow())
        return attachedHelper<WindowResponder>(widget);
    if (auto* application = qobject_cast<QApplication*>(object))
        return attachedHelper<ApplicationResponder>(application);
    return nullptr;
}

bool isMenu(const QWidget* widget)
{
    return qobject_cast<const QMenuBar*>(widget) || qobject_cast<const QMenu*>(widget);
}

// Returns the widget the commands are meant for. Navigating the menu bar
// from the keyboard gives the bar the focus; the command is still meant for
// the widget that had it before.
QWidget* commandFocus()
{
    static QPointer<QCoreApplication> tracked;
    static QPointer<QWidget> lastOutsideMenus;
    QWidget* focus = QApplication::focusWidget();
    if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
        application && tracked != application) {
        tracked = application;
        // Records the last focus outside the menus when first used with this application, since
        // the connection below sees only later changes.
        lastOutsideMenus = focus && !isMenu(focus) ? focus : nullptr;
        QObject::connect(application, &QApplication::focusChanged,
                         [](QWidget* /*old*/, QWidget* now) {
                             if (now && !isMenu(now))
                                 lastOutsideMenus = now;
                         });
    }
    // Example: with a line field focused, Alt moves the focus to the menu bar; the focus is then a
    // QMenuBar, so the field is returned.
    return focus && isMenu(focus) ? lastOutsideMenus.data() : focus;
}

QList<QObject*> chain()
{
    QList<QObject*> objects;
    // Stops at the first window, so widgets of other windows never join the chain.
    for (QWidget* widget = commandFocus(); widget; widget = widget->parentWidget()) {
        objects.append(widget);
        if (widget->isWindow())
            break;
    }
    // The active window joins only when the climb did not reach it, for example when nothing has
    // focus.
    if (QWidget* active = QApplication::activeWindow(); active && !objects.contains(active))
        objects.append(active);
    // The application comes last in the chain, so its helper takes arrangeInFront: only when no
    // widget before it has that slot.
    if (QCoreApplication* application = QCoreApplication::instance())
        objects.append(application);
    return objects;
}

bool inScope(const QObject* object, Scope scope)
{
    if (scope == Scope::AnyObject)
        return true;
    const auto* widget = qobject_cast<const QWidget*>(object);
    return widget && widget->isWindow();
}

QObject* validatorOf(QObject* receiver)
{
    const auto validates = [](const QObject* object) {
        return hasMethod(object, kValidateMenuItem) || hasMethod(object, kValidateUserInterfaceItem);
    };
    // The receiver may itself be a helper; an object without its own validation is answered by its
    // helper, if it has one.
    if (validates(receiver))
        return receiver;
    QObject* helper = helperOf(receiver);
    return helper && validates(helper) ? helper : nullptr;
}

bool askMenuItem(QObject* validator, const QString& action, int tag)
{
    // Stays false when the method is missing, so the other validation method alone decides.
    bool allowed = false;
    if (hasMethod(validator, kValidateMenuItem))
        QMetaObject::invokeMethod(validator, "validateMenuItem", Qt::DirectConnection,
                                  Q_RETURN_ARG(bool, allowed), Q_ARG(QString, action),
                                  Q_ARG(int, tag));
    return allowed;
}

bool askUserInterfaceItem(QObject* validator, const QString& action)
{
    bool allowed = false;
    if (hasMethod(validator, kValidateUserInterfaceItem))
        QMetaObject::invokeMethod(validator, "validateUserInterfaceItem", Qt::DirectConnection,
                                  Q_RETURN_ARG(bool, allowed), Q_ARG(QString, action));
    return allowed;
}

}  // namespace

namespace ResponderChain {

QByteArray SlotFor(const std::string& action)
{
    const Binding* binding = bindingFor(action);
    return binding ? QByteArray(binding->slot) : QByteArray();
}

QObject* TargetForAction(const std::string& action)
{
    const Binding* binding = bindingFor(action);
    if (!binding)
        return nullptr;
    for (QObject* object : chain()) {
        if (!inScope(object, binding->scope))
            continue;
        if (hasMethod(object, binding->slot))
            return object;
        if (QObject* helper = helperOf(object); helper && hasMethod(helper, binding->slot))
            return helper;
    }
    return nullptr;
}

bool ValidateAction(QObject* receiver, const std::string& action, int tag)
{
    if (!receiver)
        return false;
    QObject* validator = validatorOf(receiver);
    // No validation method anywhere means no objection: any receiver allows the action.
    if (!validator)
        return true;
    const QString name = QString::fromStdString(action);
    // Both are asked when both exist, as either may have a say.
    const bool byMenuItem = askMenuItem(validator, name, tag);
    const bool byInterfaceItem = askUserInterfaceItem(validator, name);
    return byMenuItem || byInterfaceItem;
}

bool SendAction(const std::string& action, QObject* target, int tag)
{
    const Binding* binding = bindingFor(action);
    if (!binding)
        return false;
    // An explicit target skips the chain and its scope check, but it must still have the slot.
    QObject* receiver = target ? target : TargetForAction(action);
    if (!receiver || !hasMethod(receiver, binding->slot))
        return false;
    const QByteArray slot(binding->slot);
    // Example: "performFindPanelAction(int)" gives "performFindPanelAction", the bare name that
    // invokeMethod takes.
    const QByteArray name = slot.left(slot.indexOf('('));
    // Only performFindPanelAction: takes the tag; every other slot is called with no arguments.
    if (binding->takesTag)
        return QMetaObject::invokeMethod(receiver, name.constData(), Qt::DirectConnection,
                                         Q_ARG(int, tag));
    // Returns whether the call was made, not any result of the slot.
    return QMetaObject::invokeMethod(receiver, name.constData(), Qt::DirectConnection);
}

}  // namespace ResponderChain
