#pragma once

#include <cstdint>
#include <string>

// A float held with its 32 bits XOR-masked in memory; every bit pattern (NaNs too) comes back unchanged.
// Every assignment draws a fresh mask from Idle::Random; copies keep their fields.
class SecureFloat {
public:
    // 0.0f (both fields 0).
    constexpr SecureFloat() = default;
    // Stores the bits of `number` under a freshly drawn mask (implicit, like a float).
    SecureFloat(float number); // NOLINT(google-explicit-constructor)

    // The unmasked float (implicit, like a float).
    operator float() const; // NOLINT(google-explicit-constructor)

    // The float in the current culture's general number format (7 significant digits).
    [[nodiscard]] std::string ToString() const;

private:
    std::int32_t _value = 0; // the float's bits XOR _salt
    std::int32_t _salt = 0;  // the mask
};
