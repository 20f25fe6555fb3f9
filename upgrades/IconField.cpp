/*
 * Turns the sprite name in a data asset's field into a sprite under Sprites/, reporting an empty
 * name, a refused path or a missing file through Fail, under that field's name.
 */
#include "upgrades/IconField.h"

#include "engine/Resources.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace Idle::Game::Data {

Engine::Sprite ReadIcon(const DataAssetFields& fields, std::string_view name) {
    const std::string file = fields.String(name);
    if (file.empty()) fields.Fail(name, "no sprite named");
    const std::string path = "Sprites/" + file;
    std::error_code error;
    bool exists = false;
    try {
        // With an error_code a file system error gives false instead of an exception, so it ends
        // in the missing-file message.
        exists = std::filesystem::is_regular_file(Engine::Resources::FilePath(path), error);
    } catch (const std::invalid_argument& refused) {
        fields.Fail(name, refused.what());
    }
    if (!exists) fields.Fail(name, "no sprite file " + path + " in the content folder");
    return {path};
}

} // namespace Idle::Game::Data
