/*
 * Maps locale names to languages and language numbers to names, by tables of expected pairs.
 */
#include "engine/SystemLanguage.h"

#include <gtest/gtest.h>

using Engine::SystemLanguage;

TEST(SystemLanguage, LocaleNamesGiveTheirLanguage) {
    const struct {
        const char* locale;
        SystemLanguage language;
    } cases[] = {
        {"ru_RU.UTF-8", SystemLanguage::Russian},
        {"be_BY", SystemLanguage::Belarusian},
        {"en_US.UTF-8", SystemLanguage::English},
        {"de", SystemLanguage::German},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_CN", SystemLanguage::ChineseSimplified},
        {"sr_RS@latin", SystemLanguage::SerboCroatian},
        {"C.UTF-8", SystemLanguage::Unknown},
        {"POSIX", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
    };
    // Encoding and "@" parts do not matter, but the country does for Chinese: TW gives traditional
    // and CN simplified. "C", "POSIX" and an empty name carry no language.
    for (const auto& c : cases) EXPECT_EQ(Engine::LanguageOfLocale(c.locale), c.language) << c.locale;
}

TEST(SystemLanguage, NamesAndNumbers) {
    EXPECT_EQ(Engine::LanguageName(30), "Russian");
    EXPECT_EQ(Engine::LanguageName(10), "English");
    EXPECT_EQ(Engine::LanguageName(42), "Unknown");
    // A number without a name comes back as its digits, while 42 is a listed value whose name is
    // "Unknown".
    EXPECT_EQ(Engine::LanguageName(77), "77");
    EXPECT_EQ(Engine::LanguageName(-1), "-1");
}
