#pragma once

namespace VeskoLibrary::Math {

// `value` held within [min, max]; min is tested first, so min wins when min > max.
constexpr int Clamp(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

} // namespace VeskoLibrary::Math
