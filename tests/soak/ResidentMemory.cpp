// Linux: the resident pages of /proc/self/statm.
#include "tests/soak/ResidentMemory.h"

#include <fstream>

#include <unistd.h>

namespace soak {

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace soak
