/*
 * Gives the core the desktop's wall clock and window order, and puts an xdg-activation token in
 * the environment while an object lives. It also makes two X11 window changes directly over xcb.
 * Those helpers find Qt's X connection first and return at once on any other platform.
 */
#include "platform/Desktop.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

void DesktopWindowOrder::setTopmost(QWindow *window)
{
    window->setFlag(Qt::WindowStaysOnTopHint, true);
    letMinimiseWithoutButton(window); // Qt writes the window's hints anew with its flags
}

void DesktopWindowOrder::clearTopmost(QWindow *window)
{
    window->setFlag(Qt::WindowStaysOnTopHint, false);
    letMinimiseWithoutButton(window);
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

namespace {
// The X connection, or none on another platform.
xcb_connection_t *x11Connection()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Both are required: the xcb platform and a usable X11 native interface.
    return QGuiApplication::platformName() == QLatin1String("xcb") && x11 ? x11->connection() : nullptr;
}
} // namespace

void keepContentsWhileMapped(QWindow *window)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return;
    const uint32_t whenMapped = XCB_BACKING_STORE_WHEN_MAPPED;
    xcb_change_window_attributes(connection, static_cast<xcb_window_t>(window->winId()), XCB_CW_BACKING_STORE,
                                 &whenMapped);
}

void letMinimiseWithoutButton(QWindow *window)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return;
    // _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status; the functions count when flags has bit 1.
    constexpr uint32_t kFunctionsGiven = 1, kAllFunctions = 1, kMinimiseFunction = 8;
    const xcb_atom_t hintsAtom = [connection] {
        xcb_intern_atom_reply_t *reply =
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, 15, "_MOTIF_WM_HINTS"), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return atom;
    }();
    if (hintsAtom == XCB_ATOM_NONE)
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    xcb_get_property_reply_t *reply =
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, id, hintsAtom, hintsAtom, 0, 5), nullptr);
    // Only a complete five-word, 32-bit hint is changed. With no property or no reply, nothing is
    // written.
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 5 * 4) {
        uint32_t hints[5];
        memcpy(hints, xcb_get_property_value(reply), sizeof hints);
        // Without the functions flag the window manager allows every function, so there is nothing
        // to add. For example, functions 9 (all, minus minimise) becomes 1, and functions 4
        // becomes 12.
        if (hints[0] & kFunctionsGiven) {
            // With "all" set, the functions listed are the ones taken away.
            if (hints[1] & kAllFunctions)
                hints[1] &= ~kMinimiseFunction;
            else
                hints[1] |= kMinimiseFunction;
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, hintsAtom, hintsAtom, 32, 5, hints);
        }
    }
    // Runs on every path; the reply may be null, which free accepts.
    free(reply);
}
