#include "windows/ProgramStyle.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QWidget>

ProgramStyle::ProgramStyle() : QProxyStyle(QStringLiteral("Fusion"))
{
}

QIcon ProgramStyle::standardIcon(StandardPixmap which, const QStyleOption *option, const QWidget *widget) const
{
    const Qt::LayoutDirection direction = widget ? widget->layoutDirection() : QGuiApplication::layoutDirection();
    if (which != SP_ToolBarHorizontalExtensionButton || direction != Qt::LeftToRight)
        return QProxyStyle::standardIcon(which, option, widget);
    // The sizes Qt's common style gives this icon, from the same files. Naming the format is not enough: a reader
    // that may detect it still asks the plugins first.
    QImageReader reader;
    reader.setFormat("png");
    reader.setAutoDetectImageFormat(false);
    QIcon icon;
    for (const int size : {8, 16, 32}) {
        reader.setFileName(QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-%1.png").arg(size));
        const QImage image = reader.read();
        if (image.isNull())
            return QProxyStyle::standardIcon(which, option, widget); // a Qt whose files are named otherwise
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
