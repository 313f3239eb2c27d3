#include "platform/memory.h"

#include <cstdlib> // says whether the C library is glibc

#ifdef __GLIBC__
#include <malloc.h>
#endif

void GiveBackFreeMemory() {
#ifdef __GLIBC__
    // Every heap, the threads' too.
    malloc_trim(0);
#endif
}
