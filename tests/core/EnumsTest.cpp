/*
 * Tests the enum name table in both directions, from text to value with GetType and from value to
 * text with NameOf. The small enum below and its EnumMembers specialisation supply the names that
 * both lookups search.
 */
#include "core/Enums.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

enum class Fruit { Null = 0, Apple = 1, Pear = 2, Turret7 = 7 };

} // namespace

template <>
struct EnumMembers<Fruit> {
    // Turret7 stands at index 3 but has the value 7, so a lookup that took the value for an index
    // would fail.
    static constexpr std::array<EnumMember<Fruit>, 4> All{
        {{Fruit::Null, "NULL"}, {Fruit::Apple, "Apple"}, {Fruit::Pear, "Pear"}, {Fruit::Turret7, "Turret7"}}};
};

TEST(Enums, GetTypeMatchesWholeNamesExactly) {
    const struct {
        const char* text;
        Fruit expected;
    } cases[] = {
        {"Turret7", Fruit::Turret7}, {"Apple", Fruit::Apple}, {"turret7", Fruit::Null},
        {"", Fruit::Null},           {"Appl", Fruit::Null},   {"NULL", Fruit::Null},
    };
    for (const auto& c : cases) EXPECT_EQ(Enums::GetType<Fruit>(c.text), c.expected) << c.text;
}

TEST(Enums, GetTypeOfAbsentValueIsRefused) {
    const char* absent = nullptr;
    try {
        Enums::GetType<Fruit>(absent);
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "The value can not is null");
    }
}

TEST(Enums, NameOfGivesTheStoredName) {
    EXPECT_EQ(Enums::NameOf(Fruit::Pear), "Pear");
    EXPECT_EQ(Enums::NameOf(Fruit::Null), "NULL");
    // 42 is in no entry, and the result is the same text as for Null.
    EXPECT_EQ(Enums::NameOf(static_cast<Fruit>(42)), "NULL");
}
