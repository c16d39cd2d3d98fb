// Hands memory the program has freed back to the system. The C library
// keeps freed heap memory for later allocations; after a large buffer (a
// window's decoded background picture) is let go, the pages it held would
// otherwise stay with the program for as long as it runs.
#pragma once

namespace platform {

void returnFreedMemory();

}  // namespace platform
