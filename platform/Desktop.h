#pragma once
// The real clock and window order of the desktop.

#include "core/Services.h"

class SystemClock : public Clock {
public:
    QDateTime now() const override;
};

// Keeps a window above all others through its QWindow, so that the native window stays the same: the window
// manager shows _NET_WM_STATE_ABOVE on X11.
class DesktopWindowOrder : public WindowOrder {
public:
    void setTopmost(QWindow *window) override;
    void clearTopmost(QWindow *window) override;
};

// Asks the X server to keep the window's contents while it is mapped, so that a window manager's restore
// animation never shows the ringing window black while its first sound starts. Does nothing on other platforms.
void keepContentsWhileMapped(QWindow *window);

// Lets the window manager minimise a window that has no minimise button, as the program does when an alarm is set:
// Qt tells X11 window managers that a window without the button cannot be minimised at all (_MOTIF_WM_HINTS), and
// GNOME's mutter then refuses the program's own request. The button stays away. Qt writes the hints anew whenever
// the window's flags change, so this follows each change. Does nothing on other platforms.
void letMinimiseWithoutButton(QWindow *window);

// Hands the desktop's permission to come forward (an xdg-activation token, such as the one a notification server
// gives for a click on the notification) to the window raised while this lives: Qt's Wayland platform takes it from
// XDG_ACTIVATION_TOKEN at the window's next activation request, and the compositor then restores and focuses the
// window, which Wayland lets no program do on its own. A token serves one activation, so it is taken away again at
// the end: programs started later never inherit it. An empty token changes nothing.
class ActivationTokenInUse {
public:
    explicit ActivationTokenInUse(const QString &token);
    ~ActivationTokenInUse();
    ActivationTokenInUse(const ActivationTokenInUse &) = delete;
    ActivationTokenInUse &operator=(const ActivationTokenInUse &) = delete;

private:
    bool m_set = false;
};
