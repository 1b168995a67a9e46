#pragma once
// The program's pictures are drawn as SVG and rendered at the size they are shown, so that they stay sharp at
// any screen resolution.

#include <QIcon>
#include <QPixmap>

class QLabel;
class QWidget;

namespace Pictures {

// :/pictures/<name>.svg rendered to fill size, in device-independent pixels, for a screen of the given ratio.
QPixmap render(const QString &name, const QSize &size, qreal devicePixelRatio);

// The icon of every window of the program.
QIcon programIcon();

// An image control at its place in twips, showing the named picture stretched to fill it.
QLabel *makeImage(QWidget *parent, const QString &name, int left, int top, int width, int height);

} // namespace Pictures
