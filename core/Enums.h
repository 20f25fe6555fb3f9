#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string_view>
#include <type_traits>

// Run-time member names of the game's enums. Each enum of the game specialises EnumMembers
// with its members and their stored names, in ascending order of their values:
//
//   enum class BoosterType { Null = 0, Coins = 1 };
//   template <> struct EnumMembers<BoosterType> {
//       static constexpr std::array<EnumMember<BoosterType>, 2> All{{{BoosterType::Null, "NULL"},
//                                                                   {BoosterType::Coins, "Coins"}}};
//   };
//
// The zero member is spelt Null in code (NULL is a macro in C++) and "NULL" where it is stored.

template <class T>
struct EnumMember {
    T value;
    std::string_view name;
};

template <class T>
struct EnumMembers; // specialised beside each enum

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires { EnumMembers<T>::All; };

class Enums final {
public:
    // The member whose name is exactly `value` (case-sensitive), or the zero member when none is.
    // An absent value (a null pointer) is refused.
    template <NamedEnum T>
    static T GetType(const char* value) {
        if (value == nullptr) throw std::invalid_argument("The value can not is null");
        return GetType<T>(std::string_view(value));
    }

    template <NamedEnum T>
    static T GetType(std::string_view value) {
        for (const auto& member : EnumMembers<T>::All) {
            if (member.name == value) return member.value;
        }
        return T{};
    }

    // The stored name of a member; a value outside the table has the zero member's name.
    template <NamedEnum T>
    static std::string_view NameOf(T value) {
        for (const auto& member : EnumMembers<T>::All) {
            if (member.value == value) return member.name;
        }
        return EnumMembers<T>::All.front().name;
    }
};
