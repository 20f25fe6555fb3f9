#pragma once

#include <cstdint>

namespace Idle {

// The value correctly rounded to 15 significant digits (ties to even, as std::to_chars does), as an
// integer `digits` in [10^14, 10^15) and a power `scale` with value ~ digits x 10^-scale. Exact integer
// arithmetic; handles positive finite values from about 1e-7 up to 1e15 and returns false otherwise.
bool FifteenDigits(double value, std::uint64_t& digits, int& scale);

} // namespace Idle
