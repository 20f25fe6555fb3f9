#pragma once

#include "core/Enums.h"

#include <array>
#include <cstdint>

// The coin booster kinds; saved by member name. The multiplier of each is in BoosterSaveData.
enum class BoosterType : std::int32_t {
    Null = 0,
    AdsCoins = 1,
    DoubleCoins = 31,
    TripleCoins = 32,
    FourfoldCoins = 33,
    FivefoldCoins = 34,
    TenfoldCoins = 35,
};

template <>
struct EnumMembers<BoosterType> {
    using T = BoosterType;
    static constexpr std::array<EnumMember<T>, 7> All{{
        {T::Null, "NULL"},
        {T::AdsCoins, "AdsCoins"},
        {T::DoubleCoins, "DoubleCoins"},
        {T::TripleCoins, "TripleCoins"},
        {T::FourfoldCoins, "FourfoldCoins"},
        {T::FivefoldCoins, "FivefoldCoins"},
        {T::TenfoldCoins, "TenfoldCoins"},
    }};
};
