/*
 * Gives the program's windows one fixed palette, coloured labels and places in twips.
 * makeFixedWindow joins these: it sets the flags, caption, font and grey palette, fixes the size
 * and moves the window.
 */
#include "windows/Look.h"

#include "windows/Twips.h"

#include <QDialog>
#include <QLabel>

namespace Look {

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    // All three text roles are set, so one call suits labels, text boxes and buttons, whichever
    // role the style paints their text with.
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

QLabel *makeLabel(QWidget *parent, const QString &text, const QColor &colour, int left, int top, int width, int height)
{
    auto *label = new QLabel(text, parent);
    setTextColour(label, colour);
    Twips::place(label, left, top, width, height);
    return label;
}

void widenToCaption(QWidget *control)
{
    // Only grows: a caption narrower than the twips width keeps that width.
    control->resize(qMax(control->width(), control->sizeHint().width()), control->height());
}

void deepenToCaption(QWidget *control)
{
    control->resize(control->width(), qMax(control->height(), control->sizeHint().height()));
}

QPalette fixedPalette()
{
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    const QColor navy(0x00, 0x00, 0x80);
    // The 3D edges: white where light falls, grey in the shade.
    QPalette palette(/*windowText*/ black, /*button*/ Colours::lightGrey, /*light*/ white, /*dark*/ Colours::grey,
                     /*mid*/ Colours::grey, /*text*/ black, /*bright_text*/ white, /*base*/ white,
                     /*window*/ Colours::lightGrey);
    // The roles the constructor leaves out are set one by one, so none is left to a default.
    palette.setColor(QPalette::Midlight, Colours::lightGrey);
    palette.setColor(QPalette::Shadow, black);
    palette.setColor(QPalette::AlternateBase, Colours::lightGrey);
    palette.setColor(QPalette::Highlight, navy);
    palette.setColor(QPalette::HighlightedText, white);
    palette.setColor(QPalette::Link, Colours::blue);
    palette.setColor(QPalette::LinkVisited, Colours::darkRed);
    palette.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
    palette.setColor(QPalette::ToolTipText, black);
    palette.setColor(QPalette::PlaceholderText, Colours::grey);
    // A disabled control's text is greyed on the same backgrounds.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, Colours::grey);
    return palette;
}

void setFixedPalette(QWidget *window)
{
    window->setPalette(fixedPalette());
}

void setGreyBackground(QWidget *window)
{
    setFixedPalette(window);
    // Makes the widget paint the palette's Window colour behind its children.
    window->setAutoFillBackground(true);
}

void makeFixedWindow(QDialog *window, const QString &caption, int left, int top, int width, int height,
                     const QFont &font)
{
    // CustomizeWindowHint turns off the default title-bar buttons, so only those listed appear and
    // there is no minimise or maximise.
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    window->setWindowTitle(caption);
    window->setFont(font);
    setGreyBackground(window);
    // The fixed size sets the client area and also keeps the user from resizing it.
    window->setFixedSize(Twips::size(width, height));
    window->move(Twips::px(left), Twips::px(top)); // a window placed by the program is not centred on its owner
}

} // namespace Look
