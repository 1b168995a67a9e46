// Must not compile in core/ or platform/: a header of the layer above.
#include "windows/Look.h"
