/*
 * Checks that the loader turns a JSON file into CipherSettings or throws a CipherSettingsError,
 * and that AesCipher checks the settings again for itself. The shipped content file must load with
 * fixed values, while damaged files are written to a temporary folder and loaded one by one. A
 * refusal has to say which file and which field is wrong without quoting what the file holds.
 */
#include "state/CipherSettings.h"
#include "state/AesCipher.h"

#include "tests/state/TestFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(CipherSettings, ContentHoldsTheDefaultsThatEarlierSavesUse) {
    const CipherSettings settings = LoadCipherSettings(ContentDir() / CipherSettings::RelativePath);
    EXPECT_EQ(settings.KeyLength, 128);
    EXPECT_EQ(settings.password, "Wuvi");
    EXPECT_EQ(settings.SaltKey, "pR4tL9xQm2Vz#Kd8");
    EXPECT_EQ(settings.VIKey, "b7Nq!Tw3Jh0Ls5Yc");
}

TEST(CipherSettings, BadFilesNameTheFileAndFieldButNoValue) {
    const TempFolder folder;
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {R"({"KeyLength": 128, "password": "Secr3t", "SaltKey": "s)", "is not valid JSON"},
        {R"(["Secr3t"])", "must hold a JSON object"},
        {R"({"KeyLength": 128, "password": "Secr3t", "SaltKey": "salt"})", R"(field "VIKey" is missing)"},
        {R"({"KeyLength": "128", "password": "Secr3t", "SaltKey": "salt", "VIKey": "b7Nq!Tw3Jh0Ls5Yc"})",
         R"(field "KeyLength" must be an integer)"},
        {R"({"KeyLength": 100, "password": "Secr3t", "SaltKey": "salt", "VIKey": "b7Nq!Tw3Jh0Ls5Yc"})",
         R"(field "KeyLength" must be 128, 192 or 256)"},
        {R"({"KeyLength": 128, "password": 7, "SaltKey": "salt", "VIKey": "b7Nq!Tw3Jh0Ls5Yc"})",
         R"(field "password" must be a string)"},
        {R"({"KeyLength": 128, "password": "", "SaltKey": "salt", "VIKey": "b7Nq!Tw3Jh0Ls5Yc"})",
         R"(field "password" must not be empty)"},
        {R"({"KeyLength": 128, "password": "Secr3t", "SaltKey": "salt", "VIKey": "Secr3t"})",
         R"(field "VIKey" must be exactly 16 bytes)"},
    };
    // A row that loads without an exception reaches ADD_FAILURE, and an exception of another type
    // escapes the catch and fails the test as well.
    for (const auto& c : cases) {
        const auto file = folder.Write("cipher.json", c.text);
        try {
            LoadCipherSettings(file);
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const CipherSettingsError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(file.string()), std::string::npos) << message;
            EXPECT_NE(message.find(c.error), std::string::npos) << message;
            // In the last row the rejected VIKey is itself this text, 6 bytes where 16 are
            // required, so a message that echoed the bad value would be caught here.
            EXPECT_EQ(message.find("Secr3t"), std::string::npos) << message;
        }
    }
    EXPECT_THROW(LoadCipherSettings(folder.Path() / "missing.json"), CipherSettingsError);
}

// /dev/zero as the settings read until memory ran out.
TEST(CipherSettings, OnlyASmallRegularFileIsRead) {
    const TempFolder folder;
    const struct {
        std::filesystem::path file;
        const char* error;
    } cases[] = {
        {"/dev/zero", "is not a regular file"},
        {folder.Write("huge.json", std::string(100 * 1024, ' ')), "is larger than 64 KiB"},
    };
    // The second file is 102400 spaces, over the limit of 65536 bytes. Spaces alone are not valid
    // JSON either, so the expected message shows that size is judged before the parser runs.
    for (const auto& c : cases) {
        try {
            LoadCipherSettings(c.file);
            ADD_FAILURE() << "accepted " << c.file;
        } catch (const CipherSettingsError& error) {
            EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << error.what();
        }
    }
}

TEST(CipherSettings, CipherRefusesSettingsThatDidNotComeThroughTheLoader) {
    // Filling the struct directly skips the loader's checks, so the 5-byte VIKey has to be refused
    // by the cipher's constructor.
    CipherSettings settings{128, "Wuvi", "pR4tL9xQm2Vz#Kd8", "short"};
    EXPECT_THROW(AesCipher{settings}, std::invalid_argument);
}
