#include "platform/Desktop.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

void DesktopWindowOrder::setTopmost(QWindow *window)
{
    window->setFlag(Qt::WindowStaysOnTopHint, true);
}

void DesktopWindowOrder::clearTopmost(QWindow *window)
{
    window->setFlag(Qt::WindowStaysOnTopHint, false);
}

ActivationTokenInUse::ActivationTokenInUse(const QString &token) : m_set(!token.isEmpty())
{
    if (m_set)
        qputenv("XDG_ACTIVATION_TOKEN", token.toUtf8());
}

ActivationTokenInUse::~ActivationTokenInUse()
{
    if (m_set)
        qunsetenv("XDG_ACTIVATION_TOKEN");
}

void keepContentsWhileMapped(QWindow *window)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11 || !x11->connection())
        return;
    const uint32_t whenMapped = XCB_BACKING_STORE_WHEN_MAPPED;
    xcb_change_window_attributes(x11->connection(), static_cast<xcb_window_t>(window->winId()), XCB_CW_BACKING_STORE,
                                 &whenMapped);
}
