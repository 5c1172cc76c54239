#include "window/window1.h"

#include "menus/mainmenubar.h"
#include "platform/application.h"
#include "widgets/textarea.h"
#include "textarea/mytextarea.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPushButton>

namespace {

constexpr int kContentWidth = 700;
constexpr int kContentHeight = 295;

bool isReturnKey(const QKeyEvent* key)
{
    const bool returnKey = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    return returnKey && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace

Window1::Window1(QWidget* parent)
    : QMainWindow(parent)
{
    layOut();
    createControls();
    nameControls();
    createInvisiblesToggle();
    setTabOrder();
    connectHandlers();
    openControls();
    createStatusLine();
    createInspectors();
    Event_Open();
    // Text typed as soon as the window appears belongs in the input area.
    mEditField1->setFocus(Qt::OtherFocusReason);
}

Window1::~Window1() = default;

void Window1::layOut()
{
    setObjectName(QStringLiteral("Window1"));
    setMenuBar(MainMenuBar::instance());
    setWindowTitle(QString::fromUtf8(Platform::kApplicationName));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);

    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("Content"));
    content->setFixedSize(kContentWidth, kContentHeight);
    content->installEventFilter(this);
    setCentralWidget(content);
    // The menu bar sits above the content inside the window, so the window
    // is fixed to whatever their sum is rather than to a constant.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void Window1::setTabOrder()
{
    // Tab indexes 0 to 15 of the designed layout; labels and the separator
    // never take the focus, so only the others join the chain.
    const QList<QWidget*> byTabIndex{
        mEditField1, mEditField2, mEditField3, mEditField4, mEditField5, mStaticText5,
        mPushButton1, mPushButton2, mPushButton3, mPushButton4, mStaticText7, mBevelButton2,
        mStaticText1, mPopupMenu1, mStaticText2, mSeparator2};
    QWidget* previous = nullptr;
    for (QWidget* control : byTabIndex) {
        if ((control->focusPolicy() & Qt::TabFocus) == 0)
            continue;
        if (previous != nullptr)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

void Window1::connectHandlers()
{
    mEditField5->setMouseDownHandler(
        [this](const QPoint& position) { return EditField5_MouseDown(mEditField5, position); });
    connect(mPushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(mPushButton1); });
    connect(mPushButton2, &QPushButton::clicked, this, [this] { PushButton2_Action(mPushButton2); });
    connect(mPushButton3, &QPushButton::clicked, this, [this] { PushButton3_Action(mPushButton3); });
    connect(mPushButton4, &QPushButton::clicked, this, [this] { PushButton4_Action(mPushButton4); });
    connect(mEditField2, &Platform::TextArea::selChange, this, [this] { EditField2_SelChange(mEditField2); });
    connect(mEditField2, &myTextArea::Open, this, [this] { EditField2_Open(mEditField2); });
    connect(mBevelButton2, &QPushButton::clicked, this, [this] { BevelButton2_Action(mBevelButton2); });
    connect(mPopupMenu1, &QComboBox::currentIndexChanged, this, [this] { PopupMenu1_Change(mPopupMenu1); });
    connect(mEditField1, &Platform::TextArea::selChange, this, [this] { EditField1_SelChange(mEditField1); });
    connect(mEditField1, &myTextArea::Open, this, [this] { EditField1_Open(mEditField1); });

    // Return reaches whichever of these has the focus, the window itself
    // included after a background click.
    installEventFilter(this);
    for (QWidget* control : centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        control->installEventFilter(this);
}

void Window1::openControls()
{
    // In creation order; the font menu reads the input area, so every
    // control must exist with its settings before any of them opens.
    mEditField2->Event_Open();
    PopupMenu1_Open(mPopupMenu1);
    mEditField1->Event_Open();
}

void Window1::EditField1_Open(myTextArea* area)
{
    area->SetMargin(6.0, 0.0);
    area->UsesFontLeading(false);
}

void Window1::EditField2_Open(myTextArea* area)
{
    area->SetMargin(6.0, 0.0);
    area->UsesFontLeading(false);
}

bool Window1::Event_MouseDown(std::int64_t /*x*/, std::int64_t /*y*/)
{
    setFocus(Qt::MouseFocusReason);
    return true;
}

void Window1::closeEvent(QCloseEvent* event)
{
    Event_Close();
    event->accept();
}

bool Window1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && isReturnKey(static_cast<QKeyEvent*>(event))
        && pressDefaultButton(qobject_cast<QWidget*>(watched)))
        return true;
    if (event->type() == QEvent::KeyPress && leaveAreaByKeyboard(watched, static_cast<QKeyEvent*>(event)))
        return true;
    if (event->type() == QEvent::MouseButtonPress && watched == centralWidget()) {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        // A press that a control let through still belongs to that control.
        if (centralWidget()->childAt(at) == nullptr && Event_MouseDown(at.x(), at.y()))
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

bool Window1::pressDefaultButton(QWidget* focus)
{
    // Return is typed into the multi-line areas rather than pressing a button.
    const auto* area = qobject_cast<Platform::TextArea*>(focus);
    if (area != nullptr && area->multiline())
        return false;
    QPushButton* button = defaultButton();
    if (button == nullptr)
        return false;
    button->click();
    return true;
}
