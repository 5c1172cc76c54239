/*
 * Collects every file embedded under :/icons, subfolders included, into one QIcon.
 */
#include "app/appicon.h"

#include <QDirIterator>

QIcon ApplicationIcon()
{
    QIcon icon;
    QDirIterator sizes(QStringLiteral(":/icons"), QDir::Files, QDirIterator::Subdirectories);
    while (sizes.hasNext())
        icon.addFile(sizes.next());
    return icon;
}
