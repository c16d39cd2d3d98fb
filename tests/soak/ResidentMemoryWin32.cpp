// Windows: the working set, Windows' resident memory.
#include "tests/soak/ResidentMemory.h"

#include <windows.h>
#include <psapi.h>

namespace soak {

double residentMegabytes() {
    PROCESS_MEMORY_COUNTERS counters{};
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return 0;
    return static_cast<double>(counters.WorkingSetSize) / (1024.0 * 1024.0);
}

}  // namespace soak
