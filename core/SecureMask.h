#pragma once

#include "core/Random.h"

#include <cstdint>

namespace Idle {

// A mask for the masked numbers: uniform over [-2^29, 2^29) from the shared random source.
inline std::int32_t DrawSecureMask() {
    return Random::Range(-536'870'912, 536'870'911);
}

} // namespace Idle
