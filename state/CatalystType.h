#pragma once

#include "core/Enums.h"

#include <array>
#include <cstdint>

// The catalyst kinds; saved by member name. Only TapDamage and MainDamage have an effect in play.
enum class CatalystType : std::int32_t {
    Null = 0,
    TapDamage = 1,
    MainDamage = 2,
    CoinMiner = 3,
    GrolMiner = 4,
};

template <>
struct EnumMembers<CatalystType> {
    using T = CatalystType;
    static constexpr std::array<EnumMember<T>, 5> All{{
        {T::Null, "NULL"},
        {T::TapDamage, "TapDamage"},
        {T::MainDamage, "MainDamage"},
        {T::CoinMiner, "CoinMiner"},
        {T::GrolMiner, "GrolMiner"},
    }};
};
