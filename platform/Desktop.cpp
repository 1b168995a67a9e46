#include "platform/Desktop.h"

#include <QWidget>
#include <QWindow>

QTime SystemClock::now() const
{
    return QTime::currentTime();
}

namespace {
void setStaysOnTop(QWidget *window, bool on)
{
    window->winId(); // makes sure the native window exists
    if (QWindow *handle = window->windowHandle())
        handle->setFlag(Qt::WindowStaysOnTopHint, on);
}
} // namespace

void DesktopWindowOrder::setTopmost(QWidget *window)
{
    setStaysOnTop(window, true);
}

void DesktopWindowOrder::clearTopmost(QWidget *window)
{
    setStaysOnTop(window, false);
}
