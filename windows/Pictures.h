#pragma once
// The program's pictures are drawn as SVG (data/pictures) and rendered to PNG at build time (cmake/Pictures.cmake)
// at the sizes they are shown at 96, 144 and 192 DPI. A picture is read from the first of them that is large
// enough and scaled to the size and screen it is shown at, so that it stays sharp up to a device pixel ratio of 2
// without an SVG renderer at run time.

#include <QIcon>
#include <QPixmap>

class QLabel;
class QWidget;

namespace Pictures {

// The picture :/pictures/<name>.png, or its larger renderings, stretched to fill size, in device-independent pixels,
// for a screen of the given ratio.
QPixmap render(const QString &name, const QSize &size, qreal devicePixelRatio);

// The icon of every window of the program.
QIcon programIcon();

// An image control at its place in twips, showing the named picture stretched to fill it.
QLabel *makeImage(QWidget *parent, const QString &name, int left, int top, int width, int height);

} // namespace Pictures
