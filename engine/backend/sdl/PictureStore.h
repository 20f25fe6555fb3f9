#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <span>

namespace Engine {

// Rasterised pictures kept on disk between runs (the user's cache folder), so that a start reads
// them instead of drawing every SVG again. A picture is found by a hash of its source file's
// content, its size and its tint, so an edited picture is drawn anew; a kept file that is short,
// of another size or whose pixels fail their checksum is drawn anew and replaced. Nothing is kept
// without a folder, and a folder that cannot be written only costs the drawing.
class PictureStore {
public:
    explicit PictureStore(std::filesystem::path folder = {}) : _folder(std::move(folder)) {}

    // The user's cache folder of the game: $XDG_CACHE_HOME/idle-asteroids, else
    // ~/.cache/idle-asteroids.
    [[nodiscard]] static std::filesystem::path DefaultFolder();
    // The key of a picture drawn from these source bytes at this size and tint.
    [[nodiscard]] static std::uint64_t KeyOf(std::span<const std::uint8_t> source, int width, int height,
                                             SDL_Color tint);

    // The kept picture (ARGB8888, the caller's to free), or nullptr when none is kept whole.
    [[nodiscard]] SDL_Surface* Find(std::uint64_t key, int width, int height) const;
    // Keeps a picture (ARGB8888) under a key.
    void Keep(std::uint64_t key, SDL_Surface* argb) const;

private:
    [[nodiscard]] std::filesystem::path FileOf(std::uint64_t key) const;

    std::filesystem::path _folder;
};

} // namespace Engine
