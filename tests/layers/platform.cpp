// Must not compile in core/: a header of the layer above.
#include "platform/Desktop.h"
