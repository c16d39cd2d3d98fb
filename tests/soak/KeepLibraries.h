// Keeps every library the process has loaded in memory to its end. EGL
// unloads the GL driver it loaded (Mesa's, when Qt's Wayland platform sets up
// its client buffers) as the application ends, before LeakSanitizer looks:
// what the driver still held then shows as a leak on a stack no suppression
// can name. Kept loaded, the driver's data still reaches it, as in any
// process that goes on, and every leak of the program's own is still found.
#pragma once

namespace soak {

void keepLibrariesLoaded();

}  // namespace soak
