#include "window/window1.h"

#include "platform/qt/fonts.h"
#include "textarea/mytextarea.h"
#include "window/formstatusline.h"

#include <QLabel>
#include <QStatusBar>

namespace {

// Two lines of the status font. Fixed, so the content keeps its place
// whatever the font, and the window grows by exactly this much below it.
constexpr int kStatusLineHeight = 36;

}  // namespace

void Window1::createStatusLine()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar"));
    bar->setSizeGripEnabled(false);
    bar->setFixedHeight(kStatusLineHeight);

    mStatusLine = new QLabel(bar);
    mStatusLine->setObjectName(QStringLiteral("StatusLine"));
    mStatusLine->setFont(Platform::FontForName(QString::fromUtf8(Platform::kInterfaceFontName), 11));
    // Ignored: a long line is cut at the window's edge instead of widening
    // the fixed-size window; the tooltip holds all of it.
    mStatusLine->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    bar->addWidget(mStatusLine, 1);

    mFormStatus = new FormStatusLine(mStatusLine, mEditField1, mEditField2, this);
}
