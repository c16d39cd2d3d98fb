// The process's resident memory, as the system counts it, for the soak's
// memory trend.
#pragma once

namespace soak {

// In MiB; 0 when the system does not tell.
double residentMegabytes();

}  // namespace soak
