#pragma once

#include "core/Enums.h"

#include <array>

// The group a drop competes in: a kill pays at most one drop of each group.
enum class DropGroupType { Null = 0, First = 1, Second = 2, Third = 3, Fourth = 4, Fifth = 5 };

template <>
struct EnumMembers<DropGroupType> {
    static constexpr std::array<EnumMember<DropGroupType>, 6> All{{{DropGroupType::Null, "NULL"},
                                                                   {DropGroupType::First, "First"},
                                                                   {DropGroupType::Second, "Second"},
                                                                   {DropGroupType::Third, "Third"},
                                                                   {DropGroupType::Fourth, "Fourth"},
                                                                   {DropGroupType::Fifth, "Fifth"}}};
};
