/*
 * Checks how a sprite field of a data asset becomes a path under Sprites/ and which error a bad
 * value raises. Both tests parse a one-field JSON object, wrap it in DataAssetFields under an
 * asset path and read Icon from it.
 */
#include "battle/DataAsset.h"
#include "engine/Resources.h"

#include <gtest/gtest.h>

using Idle::Game::Data::DataAssetError;
using Idle::Game::Data::DataAssetFields;

TEST(DataAssetSprite, NamesAFileInTheSpriteFolder) {
    const nlohmann::json asset = nlohmann::json::parse(R"({"Icon": "Coin.svg"})");
    const DataAssetFields fields(asset, "Data/Armaments/Turret1.json");
    EXPECT_EQ(fields.Sprite("Icon").path, "Sprites/Coin.svg");
    fields.Finish();
}

TEST(DataAssetSprite, AMissingOrStrayFileIsAnErrorNamingTheAssetTheFieldAndThePath) {
    // The message for a missing file ends with the content root, which depends on where the tests
    // run.
    const std::string root = Engine::Resources::Root().string();
    const struct {
        const char* value;
        std::string message;
    } cases[] = {
        {R"("Nope.svg")", "Data/Armaments/Turret1.json: field 'Icon': no sprite file Sprites/Nope.svg in the "
                          "content folder " +
                              root},
        {R"("")", "Data/Armaments/Turret1.json: field 'Icon': no sprite named"},
        {R"("../Settings/cipher.json")", "Data/Armaments/Turret1.json: field 'Icon': resource path must stay "
                                         "inside the content folder: Sprites/../Settings/cipher.json"},
        {R"(7)", "Data/Armaments/Turret1.json: field 'Icon': expected a text, found a whole number"},
    };
    for (const auto& c : cases) {
        // The value goes in as raw JSON with its own quotes, so 7 gives {"Icon": 7}, a number.
        const nlohmann::json asset = nlohmann::json::parse(std::string(R"({"Icon": )") + c.value + "}");
        const DataAssetFields fields(asset, "Data/Armaments/Turret1.json");
        try {
            (void)fields.Sprite("Icon");
            // Without this line a wrongly accepted value would pass unnoticed.
            ADD_FAILURE() << "accepted " << c.value;
        } catch (const DataAssetError& error) {
            EXPECT_EQ(error.what(), c.message);
            EXPECT_EQ(error.Field(), "Icon");
        }
    }
}
