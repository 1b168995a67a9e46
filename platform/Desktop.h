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
