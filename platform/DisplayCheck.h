#pragma once
// Whether there is a display for the program's windows, asked before the application is made: without one, Qt
// ends the program with an abort (status 134, a core dump). The answer says so in one line and ends with status 1.

#include "platform/CommandLine.h"

// The answer to end with where Qt would find no display: no platform chosen (QT_QPA_PLATFORM) and neither DISPLAY
// nor WAYLAND_DISPLAY set, or the X platform (chosen, or Qt's own choice with no Wayland display) with an X display
// that is not set or cannot be opened. Otherwise the answer to start; a platform chosen that needs no display (the
// tests' offscreen) or opens one of its own is left to Qt, and so is a Wayland display: one named in
// WAYLAND_DISPLAY that cannot be reached still ends in Qt's abort.
CommandLineAnswer displayAnswer();
