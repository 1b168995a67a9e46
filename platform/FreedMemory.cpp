#include "platform/FreedMemory.h"

#include <cstdlib> // says whether the C library is glibc, whose malloc_trim this needs
#ifdef __GLIBC__
#include <malloc.h>
#endif

void giveBackFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
