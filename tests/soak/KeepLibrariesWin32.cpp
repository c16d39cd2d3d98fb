#include "tests/soak/KeepLibraries.h"

namespace soak {

// Windows: no leak check runs at exit.
void keepLibrariesLoaded() {}

}  // namespace soak
