#include "windows/Look.h"

#include "windows/Twips.h"

#include <QDialog>
#include <QLabel>

namespace Look {

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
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
    control->resize(qMax(control->width(), control->sizeHint().width()), control->height());
}

void deepenToCaption(QWidget *control)
{
    control->resize(control->width(), qMax(control->height(), control->sizeHint().height()));
}

void setGreyBackground(QWidget *window)
{
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, Colours::lightGrey);
    palette.setColor(QPalette::Light, Qt::white);
    palette.setColor(QPalette::Dark, Colours::grey);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

void makeFixedWindow(QDialog *window, const QString &caption, int left, int top, int width, int height,
                     const QFont &font)
{
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    window->setWindowTitle(caption);
    window->setFont(font);
    setGreyBackground(window);
    window->setFixedSize(Twips::size(width, height));
    window->move(Twips::px(left), Twips::px(top)); // a window placed by the program is not centred on its owner
}

} // namespace Look
