#include "app/aboutbox.h"

#include "platform/application.h"
#include "text/unicodeversions.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace AboutBox {
namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("AboutBox", text);
}

// Room for the window manager's buttons beside the title.
constexpr int kTitleBarButtons = 140;

}  // namespace

QString title()
{
    return tr("About %1").arg(QString::fromUtf8(Platform::kApplicationName));
}

QString text()
{
    const QString name = QString::fromUtf8(Platform::kApplicationName);
    return QStringLiteral("<p><b>%1</b> %2</p><p>%3</p><p>%4<br>%5</p><p>%6</p>")
        .arg(name, QString::fromUtf8(Platform::kApplicationVersion),
             tr("Shows text in the four Unicode normalization forms, and what each form changes."),
             tr("Unicode %1 character data").arg(QString::fromStdString(UnicodeVersions::UnicodeVersion())),
             tr("ICU %1").arg(QString::fromStdString(UnicodeVersions::IcuVersion())),
             tr("Released under the MIT License."));
}

void show(QWidget* parent)
{
    QMessageBox box(parent);
    box.setWindowTitle(title());
    box.setIconPixmap(QPixmap());
    box.setTextFormat(Qt::RichText);
    box.setText(text());
    box.setStandardButtons(QMessageBox::Ok);
    // A message box sizes itself to its text alone; a spanning spacer keeps
    // it wide enough that the title bar shows the whole title.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        const int titleWidth = QFontMetrics(box.font()).horizontalAdvance(box.windowTitle());
        grid->addItem(new QSpacerItem(titleWidth + kTitleBarButtons, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    box.exec();
}

}  // namespace AboutBox
