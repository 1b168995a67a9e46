#include "platform/Desktop.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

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

void keepContentsWhileMapped(QWidget *window)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11 || !x11->connection())
        return;
    const uint32_t whenMapped = XCB_BACKING_STORE_WHEN_MAPPED;
    xcb_change_window_attributes(x11->connection(), static_cast<xcb_window_t>(window->winId()), XCB_CW_BACKING_STORE,
                                 &whenMapped);
}
