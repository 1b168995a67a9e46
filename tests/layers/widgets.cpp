// Must not compile in core/: a window's header in the layer that has no windows.
#include <QtWidgets/QLabel>
