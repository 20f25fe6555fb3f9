/*
 * Finds and reads content files below one root folder, which is either given to SetRoot or filled
 * in from DefaultRoot when Root is first called. SpritePath, LoadAll and LoadText turn their paths
 * into files through Resolve, which keeps out absolute paths and "..". A missing file or folder
 * gives an empty result from the loaders, while SpritePath throws. SetRoot also raises a counter,
 * by which callers can tell that the root was set again.
 */
#include "engine/Resources.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#ifndef IDLE_SOURCE_CONTENT_DIR
// A relative fallback, so it depends on the working folder.
#define IDLE_SOURCE_CONTENT_DIR "content"
#endif

namespace Engine {
namespace {

std::optional<std::filesystem::path>& ConfiguredRoot() {
    static std::optional<std::filesystem::path> root;
    return root;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::error_code ec;
    // Opening a directory as a stream can succeed on Linux, so the file type is checked first. The
    // error code keeps a failed check from throwing.
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::optional<std::filesystem::path> EnvironmentRoot() {
    const char* env = std::getenv("IDLE_CONTENT_DIR");
    if (env && *env) return std::filesystem::path(env);
    return std::nullopt;
}

// Reads the Linux link to the running program; an empty path means it could not be read.
std::filesystem::path ExecutableFolder() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : self.parent_path();
}

} // namespace

const std::filesystem::path& Resources::Root() {
    auto& root = ConfiguredRoot();
    // The default is looked up once, so later changes to the environment variable have no effect.
    // The returned reference stays bound to the shared root and shows the new folder after
    // SetRoot.
    if (!root) root = DefaultRoot();
    return *root;
}

namespace {
std::uint64_t& Generation() {
    static std::uint64_t generation = 0;
    return generation;
}
} // namespace

void Resources::SetRoot(std::filesystem::path root) {
    ConfiguredRoot() = std::move(root);
    ++Generation();
}

std::uint64_t Resources::RootGeneration() {
    return Generation();
}

std::filesystem::path Resources::DefaultRoot() {
    if (const auto configured = EnvironmentRoot()) return *configured;
    return IDLE_SOURCE_CONTENT_DIR;
}

std::filesystem::path Resources::InstalledRoot(const std::filesystem::path& fromExecutable) {
    if (const auto configured = EnvironmentRoot()) return *configured;
    // Without its own folder the program would read whatever the working folder holds.
    const std::filesystem::path exe = ExecutableFolder();
    if (exe.empty()) return {};
    // From /opt/game/bin, "../share" gives /opt/game/share; this works on the text alone and does
    // not ask the disk.
    return (exe / fromExecutable).lexically_normal();
}

std::filesystem::path Resources::Resolve(const std::string& path) {
    const std::filesystem::path relative(path);
    if (relative.is_absolute()) throw std::invalid_argument("resource path must be relative: " + path);
    // Compares whole parts, so "a/../b" is refused while "a..b" passes.
    for (const auto& part : relative) {
        if (part == "..")
            throw std::invalid_argument("resource path must stay inside the content folder: " + path);
    }
    return Root() / relative;
}

std::string Resources::SpritePath(const std::string& name) {
    if (name.empty()) throw std::invalid_argument("no sprite named");
    const std::string path = std::string(SpriteFolder) + "/" + name;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(Resolve(path), ec))
        throw std::invalid_argument("no sprite file " + path + " in the content folder " + Root().string());
    // The check uses the resolved file, but the result stays relative to the root and can go
    // through Resolve again.
    return path;
}

std::vector<TextResource> Resources::LoadAll(const std::string& folder) {
    const std::filesystem::path base = Resolve(folder);
    std::vector<TextResource> found;
    std::error_code ec;
    if (!std::filesystem::is_directory(base, ec)) return found;
    // An error while stepping ends the walk, and the files found so far are still returned.
    for (auto it = std::filesystem::recursive_directory_iterator(base, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->path().extension() != ".json") continue;
        auto text = ReadFile(it->path());
        if (!text) continue;
        const std::filesystem::path below = std::filesystem::relative(it->path(), Root(), ec);
        found.push_back({it->path().stem().string(), below.generic_string(), std::move(*text)});
    }
    // Directory order is unspecified; sorting by path makes the result repeatable.
    std::sort(found.begin(), found.end(),
              [](const TextResource& a, const TextResource& b) { return a.path < b.path; });
    return found;
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    const std::filesystem::path file = Resolve(path);
    // The path as given comes first: "a/b" tries a/b, then a/b.json, then a/b.txt, and the first
    // readable file wins.
    for (const char* extension : {"", ".json", ".txt"}) {
        if (auto text = ReadFile(file.string() + extension)) return text;
    }
    return std::nullopt;
}

} // namespace Engine
