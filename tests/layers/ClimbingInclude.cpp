// Compiled by the layers_climbing_include test with the platform layer's own
// include path: its own header is found, the windows layer's above it is not.
#include "platform/LayoutWindow.h"
#include "windows/WindowOwner.h"
