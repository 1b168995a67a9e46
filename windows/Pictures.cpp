#include "windows/Pictures.h"

#include "windows/Twips.h"

#include <QImageReader>
#include <QLabel>

namespace Pictures {

namespace {

QString resourcePath(const QString &name)
{
    return QStringLiteral(":/pictures/%1.png").arg(name);
}

// A picture of the resources stretched to size, in device pixels, from the first of its sizes that covers it. Its
// format is named, not detected: detecting it would load every image format plugin, Qt Svg's among them.
QImage readPicture(const QString &name, const QSize &size)
{
    QImageReader reader;
    reader.setFormat("png");
    reader.setAutoDetectImageFormat(false);
    for (const char *scale : {"", "@1.5x", "@2x"}) {
        reader.setFileName(resourcePath(name + QLatin1String(scale)));
        const QSize drawn = reader.size();
        if (drawn.width() >= size.width() && drawn.height() >= size.height())
            break;
    }
    const QImage picture = reader.read();
    return picture.size() == size ? picture : picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

QPixmap render(const QString &name, const QSize &size, qreal devicePixelRatio)
{
    QPixmap pixmap = QPixmap::fromImage(readPicture(name, size * devicePixelRatio));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QIcon programIcon()
{
    // Every size read now rather than added by file name: on X11 the first window asks for them all at once, and
    // QIcon would detect each file's format, loading every image format plugin.
    QIcon icon;
    for (int side : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(readPicture(QStringLiteral("icon-%1").arg(side), QSize(side, side))));
    return icon;
}

QLabel *makeImage(QWidget *parent, const QString &name, int left, int top, int width, int height)
{
    auto *image = new QLabel(parent);
    Twips::place(image, left, top, width, height);
    image->setPixmap(render(name, image->size(), image->devicePixelRatioF()));
    return image;
}

} // namespace Pictures
