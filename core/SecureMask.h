#pragma once

#include "core/Random.h"

#include <cstdint>

namespace Idle {

// A mask for the masked numbers: uniform over [-2^29, 2^29) from the masks' own generator.
inline std::int32_t DrawSecureMask() {
    return Random::MaskRange(-536'870'912, 536'870'911);
}

} // namespace Idle
