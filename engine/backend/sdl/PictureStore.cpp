/*
 * Keeps pictures as single files in a cache folder, each named by a 64-bit hash of what it was
 * drawn from. A file holds the magic, width, height and a checksum, then the pixel rows without
 * padding. Keep writes this layout and Find checks it part by part before making a surface, so
 * both must change together. Trouble with a file is not passed on as an exception: Find returns
 * nullptr and Keep simply returns.
 */
#include "engine/backend/sdl/PictureStore.h"

#include "filesafety/AtomicFile.h"

#include <cstdlib>
#include <cstring>
#include <exception>
#include <string_view>
#include <vector>

namespace Engine {
namespace {

constexpr std::string_view Magic = "IDLEPIC1";
// The offsets 8, 12 and 16 that Find reads from follow this order, so they depend on the magic
// being 8 bytes long.
constexpr std::size_t HeaderBytes = 8 + 4 + 4 + 8; // magic, width, height, checksum

struct Hash {
    std::uint64_t value = 1469598103934665603ull; // FNV-1a
    void Add(std::span<const std::uint8_t> bytes) {
        // Each byte changes the state that the next one meets, so the order of the Add calls is
        // part of every key and checksum.
        for (const std::uint8_t b : bytes) value = (value ^ b) * 1099511628211ull;
    }
    void Add(std::uint64_t number) {
        std::uint8_t bytes[8];
        for (int i = 0; i < 8; ++i) bytes[i] = static_cast<std::uint8_t>(number >> (8 * i));
        Add(bytes);
    }
};

// Writes the low byte first on any machine: 300 in 4 bytes becomes 44, 1, 0, 0.
void Put(std::vector<std::uint8_t>& out, std::uint64_t number, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(number >> (8 * i)));
}

// Does no bounds check of its own; the caller must know that the bytes are there.
std::uint64_t Get(const std::vector<std::uint8_t>& in, std::size_t at, int bytes) {
    std::uint64_t number = 0;
    for (int i = 0; i < bytes; ++i) number |= static_cast<std::uint64_t>(in[at + static_cast<std::size_t>(i)]) << (8 * i);
    return number;
}

} // namespace

std::filesystem::path PictureStore::DefaultFolder() {
    // XDG asks for relative values to be ignored.
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / "idle-asteroids";
    const char* home = std::getenv("HOME");
    // Without a usable HOME, the folder lies under the current directory.
    return std::filesystem::path(home && *home ? home : ".") / ".cache" / "idle-asteroids";
}

std::uint64_t PictureStore::KeyOf(std::span<const std::uint8_t> source, int width, int height, SDL_Color tint) {
    Hash hash;
    hash.Add(source);
    hash.Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(width)));
    hash.Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(height)));
    // The tint's alpha is not part of the key, so tints that differ only in alpha share a file.
    hash.Add(static_cast<std::uint64_t>(tint.r) | static_cast<std::uint64_t>(tint.g) << 8 |
             static_cast<std::uint64_t>(tint.b) << 16);
    return hash.value;
}

std::filesystem::path PictureStore::FileOf(std::uint64_t key) const {
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.pic", static_cast<unsigned long long>(key));
    return _folder / name;
}

SDL_Surface* PictureStore::Find(std::uint64_t key, int width, int height) const {
    if (_folder.empty() || width <= 0 || height <= 0) return nullptr;
    // Widened before multiplying, since width x height x 4 could overflow an int.
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    std::optional<std::vector<std::uint8_t>> kept;
    try {
        kept = FileSafety::ReadWholeFile(FileOf(key), HeaderBytes + pixels);
    } catch (const std::exception&) {
        return nullptr; // unreadable or too long: drawn anew
    }
    // The length comes first, because the tests after it read the header unchecked and rely on ||
    // stopping early.
    if (!kept || kept->size() != HeaderBytes + pixels ||
        std::memcmp(kept->data(), Magic.data(), Magic.size()) != 0 ||
        Get(*kept, 8, 4) != static_cast<std::uint32_t>(width) || Get(*kept, 12, 4) != static_cast<std::uint32_t>(height))
        return nullptr;
    const std::span<const std::uint8_t> body(kept->data() + HeaderBytes, pixels);
    Hash check;
    check.Add(body);
    if (check.value != Get(*kept, 16, 8)) return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    // Copied row by row, as the surface's pitch may be more than width x 4 while the file has no
    // padding.
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch,
                    body.data() + static_cast<std::size_t>(y) * row, row);
    return surface;
}

void PictureStore::Keep(std::uint64_t key, SDL_Surface* argb) const {
    // The header does not record a pixel format, so anything but ARGB8888 is turned away.
    if (_folder.empty() || !argb || argb->format->format != SDL_PIXELFORMAT_ARGB8888) return;
    const std::size_t row = static_cast<std::size_t>(argb->w) * 4;
    std::vector<std::uint8_t> body;
    body.reserve(row * static_cast<std::size_t>(argb->h));
    for (int y = 0; y < argb->h; ++y) {
        const auto* from = static_cast<const std::uint8_t*>(argb->pixels) + static_cast<std::ptrdiff_t>(y) * argb->pitch;
        body.insert(body.end(), from, from + row);
    }
    Hash check;
    check.Add(body);
    std::vector<std::uint8_t> file(Magic.begin(), Magic.end());
    Put(file, static_cast<std::uint32_t>(argb->w), 4);
    Put(file, static_cast<std::uint32_t>(argb->h), 4);
    Put(file, check.value, 8);
    // Pixels go in as they lie in memory, in the machine's own byte order, unlike the header's
    // numbers.
    file.insert(file.end(), body.begin(), body.end());
    try {
        std::filesystem::create_directories(_folder);
        FileSafety::WriteFileAtomically(FileOf(key), file, 0600);
    } catch (const std::exception&) {
        // A cache that cannot be written only costs drawing the picture again next time.
    }
}

} // namespace Engine
