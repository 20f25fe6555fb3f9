#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// One text asset read from the content folder.
struct TextResource {
    std::string name; // file name without extension ("AsteroidSmall")
    std::string path; // path below the content root ("Data/Enemy/Enemy/AsteroidSmall.json")
    std::string text;
};

// Reads authored content below the content root. Resource paths use '/' and stay inside the
// root: absolute paths and ".." are refused with std::invalid_argument.
class Resources {
public:
    // The content root in use.
    [[nodiscard]] static const std::filesystem::path& Root();
    // Sets the content root (--content-dir).
    static void SetRoot(std::filesystem::path root);
    // Counts the roots set, so that what was read from an earlier root can tell it is out of date.
    [[nodiscard]] static std::uint64_t RootGeneration();
    // The root used until one is set, for programs run from the build tree (tests, benchmarks):
    // $IDLE_CONTENT_DIR, else the source tree's content/.
    [[nodiscard]] static std::filesystem::path DefaultRoot();
    // The root of an installed program: $IDLE_CONTENT_DIR, else this folder taken from the
    // executable's own folder (such as "../share/NAME"), so that the install can be moved; empty
    // when the executable's folder is unknown.
    [[nodiscard]] static std::filesystem::path InstalledRoot(const std::filesystem::path& fromExecutable);

    // Every JSON file below a folder (subfolders included), ordered by path; a missing folder
    // gives none. Parsing is the caller's.
    [[nodiscard]] static std::vector<TextResource> LoadAll(const std::string& folder);
    // The text of a resource by path, the extension optional ("Localization/English" finds
    // Localization/English.json or .txt); nullopt when there is none.
    [[nodiscard]] static std::optional<std::string> LoadText(const std::string& path);

    // The file of a resource path (a sprite, a sound) for loaders that read files themselves;
    // refuses paths that leave the root like the loaders above. The file need not exist.
    [[nodiscard]] static std::filesystem::path FilePath(const std::string& path) { return Resolve(path); }

    // The folder below the root that holds the sprites.
    static constexpr const char* SpriteFolder = "Sprites";
    // The resource path of a sprite named by its path inside the sprite folder ("Coin.svg" gives
    // "Sprites/Coin.svg"); std::invalid_argument naming the path when the name is empty, leaves
    // the root or names no file.
    [[nodiscard]] static std::string SpritePath(const std::string& name);

private:
    [[nodiscard]] static std::filesystem::path Resolve(const std::string& path);
};

} // namespace Engine
