#pragma once

#include <cstdint>

namespace Idle::Game {

// 32-bit two's complement sums that wrap around instead of overflowing (which C++ leaves undefined).
constexpr int WrappingAdd(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

constexpr int WrappingSubtract(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

} // namespace Idle::Game
