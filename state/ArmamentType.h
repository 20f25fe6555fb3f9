/*
 * Numbers the turrets from 1 to 25 with Null at 0, and specialises EnumMembers to pair each value
 * with its text.
 */
#pragma once

#include "core/Enums.h"

#include <array>
#include <cstdint>

// The turret types, one per turret row; saved by member name.
enum class ArmamentType : std::int32_t {
    // The only member whose text differs from its identifier: the table below spells it "NULL".
    Null = 0,
    Turret1 = 1,
    Turret2 = 2,
    Turret3 = 3,
    Turret4 = 4,
    Turret5 = 5,
    Turret6 = 6,
    Turret7 = 7,
    Turret8 = 8,
    Turret9 = 9,
    Turret10 = 10,
    Turret11 = 11,
    Turret12 = 12,
    Turret13 = 13,
    Turret14 = 14,
    Turret15 = 15,
    Turret16 = 16,
    Turret17 = 17,
    Turret18 = 18,
    Turret19 = 19,
    Turret20 = 20,
    Turret21 = 21,
    Turret22 = 22,
    Turret23 = 23,
    Turret24 = 24,
    Turret25 = 25,
};

template <>
struct EnumMembers<ArmamentType> {
    using T = ArmamentType;
    // Null and Turret1 to Turret25 make the 26 entries, so a new turret needs a member above, a
    // pair here and a larger count; a 27th pair under the old count does not compile.
    static constexpr std::array<EnumMember<T>, 26> All{{
        {T::Null, "NULL"},         {T::Turret1, "Turret1"},   {T::Turret2, "Turret2"},
        {T::Turret3, "Turret3"},   {T::Turret4, "Turret4"},   {T::Turret5, "Turret5"},
        {T::Turret6, "Turret6"},   {T::Turret7, "Turret7"},   {T::Turret8, "Turret8"},
        {T::Turret9, "Turret9"},   {T::Turret10, "Turret10"}, {T::Turret11, "Turret11"},
        {T::Turret12, "Turret12"}, {T::Turret13, "Turret13"}, {T::Turret14, "Turret14"},
        {T::Turret15, "Turret15"}, {T::Turret16, "Turret16"}, {T::Turret17, "Turret17"},
        {T::Turret18, "Turret18"}, {T::Turret19, "Turret19"}, {T::Turret20, "Turret20"},
        {T::Turret21, "Turret21"}, {T::Turret22, "Turret22"}, {T::Turret23, "Turret23"},
        {T::Turret24, "Turret24"}, {T::Turret25, "Turret25"},
    }};
};
