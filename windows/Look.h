#pragma once
// The look every window of the program shares: its colours and fonts, labels, the grey window background with
// its 3D edges, and windows of a fixed size placed in twips on the screen.

#include "core/Colours.h"

#include <QFont>
#include <QObject>
#include <QPalette>

class QDialog;
class QLabel;
class QString;
class QWidget;

// The fonts: Liberation Sans stands in for "MS Sans Serif", and its bold for "System".
namespace Fonts {

inline QFont sansSerif(qreal points, bool bold = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

inline QFont system(qreal points = 9.75)
{
    return sansSerif(points, true);
}

} // namespace Fonts

namespace Look {

// Gives a control, menu, menu item or timer its name in the window's design, the name the tests find it by.
template <class Object>
Object *named(const char *name, Object *object)
{
    object->setObjectName(QLatin1String(name));
    return object;
}

void setTextColour(QWidget *widget, const QColor &colour);

// A transparent label in the given text colour at its place in twips.
QLabel *makeLabel(QWidget *parent, const QString &text, const QColor &colour, int left, int top, int width, int height);

// The places in twips leave room for captions in MS Sans Serif, which Liberation Sans runs wider than: a control
// whose caption would be cut off at its given width grows to the right until the caption fits.
void widenToCaption(QWidget *control);
// Likewise a caption of several lines, whose font runs taller at some sizes, grows its control downwards.
void deepenToCaption(QWidget *control);

// The program's own colours for every palette role its windows paint with: dark text on the light grey window,
// on grey buttons and on white text boxes and lists, and white on the dark blue of a selection. Each window takes
// them whole, so that a dark desktop palette cannot pair its dark boxes with the program's fixed blue texts.
QPalette fixedPalette();
void setFixedPalette(QWidget *window);

// The fixed palette, with the light grey background painted behind the window's controls.
void setGreyBackground(QWidget *window);

// A window with a caption and a close box but no minimise or maximise button, which cannot be resized. It is
// placed at left,top of the screen and its client area is width by height, all in twips; it has the grey
// background, and font is the font its controls take unless they set their own.
void makeFixedWindow(QDialog *window, const QString &caption, int left, int top, int width, int height,
                     const QFont &font);

} // namespace Look
