// Compiles in core/: its own headers and Qt Gui.
#include "core/AlarmController.h"
#include "core/Colours.h"
