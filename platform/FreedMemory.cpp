#include "platform/FreedMemory.h"

#include <cstdlib>  // names the C library: __GLIBC__ on glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void returnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);  // also the free pages inside the heap, not only its top
#endif
}

}  // namespace platform
