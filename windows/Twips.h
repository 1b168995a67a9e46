#pragma once
// Places and sizes of windows and controls are given in twips, 1440 to the inch. They are turned into
// pixels with the screen's logical DPI, so that they scale with the fonts.

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace Twips {

inline int px(int twips)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    return qRound(twips * dpi / 1440.0);
}

inline QSize size(int width, int height)
{
    return {px(width), px(height)};
}

inline QRect rect(int left, int top, int width, int height)
{
    return {px(left), px(top), px(width), px(height)};
}

inline void place(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(rect(left, top, width, height));
}

} // namespace Twips
