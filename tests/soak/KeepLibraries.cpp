#include "tests/soak/KeepLibraries.h"

#include <dlfcn.h>
#include <link.h>

#include <cstddef>

namespace soak {

void keepLibrariesLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void*) {
            // Loaded already (NOLOAD): this only marks it never to be unloaded.
            if (library->dlpi_name && *library->dlpi_name)
                dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

}  // namespace soak
