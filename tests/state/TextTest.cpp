/*
 * Checks the text codecs against tables of fixed cases: Base64 against known pairs and
 * non-canonical input, UTF-8 validation at the edges of its ranges.
 */
#include "state/Base64.h"
#include "state/Utf8.h"

#include <gtest/gtest.h>

using namespace Idle::Text;

TEST(Base64, RoundTripsEveryPaddingLength) {
    const struct {
        const char* plain;
        const char* text;
    } cases[] = {{"", ""}, {"A", "QQ=="}, {"AB", "QUI="}, {"ABC", "QUJD"}, {"ABCD", "QUJDRA=="}};
    for (const auto& c : cases) {
        const std::string plain = c.plain;
        EXPECT_EQ(Base64Encode(std::vector<std::uint8_t>(plain.begin(), plain.end())), c.text);
        EXPECT_EQ(Base64Decode(c.text), std::vector<std::uint8_t>(plain.begin(), plain.end())) << c.text;
    }
}

// Missing, surplus or misplaced padding, whitespace and characters outside the alphabet, such as
// '-', each give nullopt for the whole text.
TEST(Base64, RejectsWhatIsNotCanonical) {
    for (const char* text :
         {"QQ", "Q===", "QQ=A", "A=BC", "QUJD====", " QUJD", "QUJD\n", "QU JD", "@@@@", "QUJ-"})
        EXPECT_EQ(Base64Decode(text), std::nullopt) << text;
}

// Refused rows include overlong forms (C0 80), a surrogate (ED A0 80), a value above U+10FFFF (F4
// 90 80 80) and a truncated sequence (E2 82).
TEST(Utf8, AcceptsWellFormedTextOnly) {
    const struct {
        const char* bytes;
        bool valid;
    } cases[] = {
        {"plain", true},
        {"\xE2\x82\xAC", true},
        {"\xF0\x9F\x9A\x80", true},
        {"\xF4\x8F\xBF\xBF", true},
        {"\xC0\x80", false},
        {"\xE0\x80\xAF", false},
        {"\xED\xA0\x80", false},
        {"\xF4\x90\x80\x80", false},
        {"\xE2\x82", false},
        {"\x80", false},
        {"\xFF", false},
        {"\xC3\x28", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << c.bytes;
}
