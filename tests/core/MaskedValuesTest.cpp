/*
 * Checks that masked numbers come back exactly as stored, while the object's two fields hold the
 * masked value and its mask. FieldsOf exposes those fields, and their exclusive or must equal the
 * number's bits. The later tests follow a change from the setter to the attached handlers, which
 * run before the setter returns and already see the new value. The last one fixes the order in
 * which Clamp tests its bounds.
 */
#include "core/EventValue.h"
#include "core/IObserverBase.h"
#include "core/Math.h"
#include "core/Random.h"
#include "core/SecureFloat.h"
#include "core/SecureInt.h"

#include "CultureScope.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using Fields = std::array<std::int32_t, 2>; // the masked value, then the mask

// Copies the object's bytes into two integers, so a test can see private fields. bit_cast needs a
// trivially copyable type of the same size, so a field that enlarges the class stops the build
// here.
template <class Masked>
Fields FieldsOf(const Masked& masked) {
    static_assert(sizeof(Masked) == sizeof(Fields));
    return std::bit_cast<Fields>(masked);
}

} // namespace

TEST(SecureInt, DefaultIsZeroAndAssignedNumbersComeBack) {
    EXPECT_EQ(static_cast<int>(SecureInt()), 0);
    EXPECT_EQ(FieldsOf(SecureInt()), (Fields{0, 0}));
    Idle::Random::Seed(1);
    SecureInt five = 5;
    EXPECT_EQ(static_cast<int>(five), 5);
    EXPECT_EQ(five + 1, 6);
}

TEST(SecureInt, EveryAssignmentDrawsAFreshMask) {
    Idle::Random::Seed(2);
    SecureInt value = 5;
    const Fields first = FieldsOf(value);
    value = 5;
    const Fields second = FieldsOf(value);
    // The same number under the same mask would give the same pair, so a different pair proves a
    // different mask.
    EXPECT_NE(first, second);
    EXPECT_EQ(static_cast<int>(value), 5);
    EXPECT_NE(first[0], 5); // the number itself is not in memory
    // Applying the mask twice cancels it: (5 ^ mask) ^ mask = 5.
    EXPECT_EQ(first[0] ^ first[1], 5);
}

TEST(SecureInt, MasksStayWithinTheirRangeAndMaskingIsLossless) {
    Idle::Random::Seed(3);
    const int numbers[] = {
        0, 1, -1, 5, 123456789, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    for (int n : numbers) {
        for (int i = 0; i < 2000; ++i) {
            const SecureInt masked = n;
            ASSERT_EQ(static_cast<int>(masked), n);
            const std::int32_t mask = FieldsOf(masked)[1];
            // The lower bound is included and the upper excluded: the mask lies from -2^29 up to,
            // but not including, 2^29 - 1.
            ASSERT_GE(mask, -536'870'912);
            ASSERT_LT(mask, 536'870'911);
        }
    }
}

TEST(SecureInt, ToStringIsPlainDecimalWithoutGrouping) {
    // This culture groups thousands with commas, so a culture-aware format with grouping would
    // show up as 1,234,567.
    CultureScope culture("en-US");
    EXPECT_EQ(SecureInt(1234567).ToString(), "1234567");
    EXPECT_EQ(SecureInt(-42).ToString(), "-42");
    EXPECT_EQ(SecureInt().ToString(), "0");
}

TEST(SecureFloat, EveryBitPatternComesBackUnchanged) {
    Idle::Random::Seed(4);
    EXPECT_EQ(static_cast<float>(SecureFloat()), 0.0f);
    // Among these are both zeros, 1, both infinities, two NaNs, the smallest denormal and the
    // largest finite float.
    const std::uint32_t patterns[] = {0x00000000u, 0x80000000u, 0x3F800000u, 0x7F800000u, 0xFF800000u,
                                      0x7FC00001u, 0xFFFFFFFFu, 0x00000001u, 0x7F7FFFFFu, 0x12345678u};
    for (std::uint32_t bits : patterns) {
        const SecureFloat masked = std::bit_cast<float>(bits);
        // Bits are compared because a NaN is unequal to itself and -0.0f equals 0.0f, so comparing
        // floats would fail on the first and miss a lost sign on the second.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(static_cast<float>(masked)), bits) << std::hex << bits;
        EXPECT_EQ(static_cast<std::uint32_t>(FieldsOf(masked)[0] ^ FieldsOf(masked)[1]), bits);
    }
    const Fields first = FieldsOf(SecureFloat(1.5f));
    EXPECT_NE(first, FieldsOf(SecureFloat(1.5f)));
}

TEST(SecureFloat, ToStringIsTheGeneralFormOfTheCulture) {
    {
        // The block ends this scope before the next culture is set.
        CultureScope culture("en-US");
        EXPECT_EQ(SecureFloat(1.5f).ToString(), "1.5");
        EXPECT_EQ(SecureFloat(0.1f).ToString(), "0.1");
    }
    CultureScope culture("ru-RU");
    EXPECT_EQ(SecureFloat(1.5f).ToString(), "1,5");
}

TEST(EventValue, EveryAssignmentRaisesAfterStoring) {
    VeskoLibrary::Common::EventValue<int> value(3);
    EXPECT_EQ(value.Value(), 3);
    std::vector<int> seen;
    value.OnChange.Add([&](int v) {
        seen.push_back(v);
        EXPECT_EQ(value.Value(), v); // stored before the raise
    });
    value.SetValue(4);
    value.SetValue(4); // the same value raises again
    EXPECT_EQ(seen, (std::vector<int>{4, 4}));
    VeskoLibrary::Common::EventValue<std::string> text;
    text.SetValue("no handler"); // nothing attached: nothing to call
    EXPECT_EQ(text.Value(), "no handler");
}

namespace {

// A minimal observed value, as the enemy health and the level implement the interface.
class Counter final : public VeskoLibrary::IObserverBase<SecureInt> {
public:
    [[nodiscard]] SecureInt Value() const override { return _value; }
    void Increment() {
        _value = _value + 1;
        // Raised after the store, so a handler that calls Value reads the new number.
        OnChange.Raise(_value);
    }

private:
    SecureInt _value;
};

class Display {
public:
    void Show(SecureInt value) { shown = value.ToString(); }
    std::string shown;
};

} // namespace

TEST(IObserverBase, DisplaysFollowAndLeaveTheValue) {
    CultureScope culture("en-US");
    Counter counter;
    VeskoLibrary::IObserverBase<SecureInt>& observed = counter;
    Display display;
    observed.OnChange.Add(&display, &Display::Show);
    counter.Increment();
    EXPECT_EQ(display.shown, "1");
    // Remove takes the same object and method pair that was given to Add. The second increment
    // then moves the counter to 2 while the display still shows 1.
    observed.OnChange.Remove(&display, &Display::Show);
    counter.Increment();
    EXPECT_EQ(display.shown, "1");
    EXPECT_EQ(static_cast<int>(observed.Value()), 2);
}

TEST(Math, ClampTestsMinFirst) {
    using VeskoLibrary::Math::Clamp;
    EXPECT_EQ(Clamp(5, 1, 3), 3);
    EXPECT_EQ(Clamp(0, 1, 3), 1);
    EXPECT_EQ(Clamp(2, 1, 3), 2);
    EXPECT_EQ(Clamp(0, 5, 2), 5); // min above max: a value below min gives min
    // 9 is not below min 5, so the test against max 2 decides.
    EXPECT_EQ(Clamp(9, 5, 2), 2);
}
