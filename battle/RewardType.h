/*
 * Defines the kinds of reward and a table of them with their text names.
 */
#pragma once

#include "core/Enums.h"

#include <array>

// What a drop pays; Module and NULL pay nothing.
enum class RewardType { Null = 0, Coins = 1, Grols = 50, Module = 101 };

template <>
struct EnumMembers<RewardType> {
    // Kept in step by hand: a new enumerator needs an entry and a larger array size here.
    static constexpr std::array<EnumMember<RewardType>, 4> All{{{RewardType::Null, "NULL"},
                                                                {RewardType::Coins, "Coins"},
                                                                {RewardType::Grols, "Grols"},
                                                                {RewardType::Module, "Module"}}};
};
