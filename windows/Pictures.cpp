#include "windows/Pictures.h"

#include "windows/Twips.h"

#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>

namespace Pictures {

QPixmap render(const QString &name, const QSize &size, qreal devicePixelRatio)
{
    QSvgRenderer renderer(QStringLiteral(":/pictures/%1.svg").arg(name));
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QIcon programIcon()
{
    QIcon icon;
    for (int side : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(render(QStringLiteral("icon"), QSize(side, side), 1.0));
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
