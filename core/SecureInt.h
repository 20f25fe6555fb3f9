#pragma once

#include <cstdint>
#include <string>

// An int held XOR-masked in memory, so that memory editors cannot find the counter by its value.
// Every assignment draws a fresh mask from Idle::Random; copies keep their fields.
class SecureInt {
public:
    // Zero (both fields 0).
    constexpr SecureInt() = default;
    // Stores `number` under a freshly drawn mask (implicit, like an int).
    SecureInt(int number); // NOLINT(google-explicit-constructor)

    // The unmasked number (implicit, like an int).
    operator int() const { return _value ^ _offset; } // NOLINT(google-explicit-constructor)

    // The number as plain decimal text in the current culture, without digit grouping.
    [[nodiscard]] std::string ToString() const;

private:
    std::int32_t _value = 0;  // the number XOR _offset
    std::int32_t _offset = 0; // the mask
};
