#pragma once
// The program's colours.

#include <QColor>

namespace Colours {

inline const QColor lightGrey{0xC0, 0xC0, 0xC0}; // the windows' background, and the main window at rest
inline const QColor grey{0x80, 0x80, 0x80};
inline const QColor blue{0x00, 0x00, 0xFF}; // most texts
inline const QColor darkRed{0x80, 0x00, 0x00};
// A grey text and a green one, dark enough to be read on the light grey (at 5 to 1 or more, where grey 808080 and
// green 008000 would give 2 and 3 to 1).
inline const QColor greyText{0x40, 0x40, 0x40};
inline const QColor greenText{0x00, 0x50, 0x00};
inline const QColor yellow{0xFF, 0xFF, 0x00}; // the two colours the ringing alarm flashes
inline const QColor brightGreen{0x00, 0xFF, 0x00};

} // namespace Colours
