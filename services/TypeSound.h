#pragma once

#include "core/Enums.h"

#include <array>
#include <cstdint>

// The game's sound effects, by what happens; the audio service maps each to a clip.
enum class TypeSound : std::int32_t {
    Null = 0,
    Tap = 1,      // a tap lands on the field
    Kill = 2,     // an enemy is destroyed
    Purchase = 3, // an upgrade, module or catalyst is bought
    Boss = 4,     // a boss appears on the field
    Booster = 5,  // a coin booster starts
};

template <>
struct EnumMembers<TypeSound> {
    using T = TypeSound;
    static constexpr std::array<EnumMember<T>, 6> All{{
        {T::Null, "NULL"},
        {T::Tap, "Tap"},
        {T::Kill, "Kill"},
        {T::Purchase, "Purchase"},
        {T::Boss, "Boss"},
        {T::Booster, "Booster"},
    }};
};
