#pragma once

#include "engine/Resources.h"

#include <cstdint>
#include <map>
#include <string>

namespace Idle::Game::Data {

// The data assets of a folder as load(folder) reads them, read once for the content root in use
// and then shared read-only by every user (lists of shared pointers to const assets, cheap to
// copy); a new content root reads them again. A load that throws keeps nothing, so the next user
// meets the same error.
template <class List>
[[nodiscard]] List LoadedOnce(const std::string& folder, List (*load)(const std::string& folder)) {
    struct Entry {
        std::uint64_t generation;
        List list;
    };
    static std::map<std::pair<List (*)(const std::string&), std::string>, Entry> loaded;
    const std::uint64_t generation = Engine::Resources::RootGeneration();
    const auto key = std::make_pair(load, folder);
    auto found = loaded.find(key);
    if (found == loaded.end() || found->second.generation != generation)
        found = loaded.insert_or_assign(key, Entry{generation, load(folder)}).first;
    return found->second.list;
}

} // namespace Idle::Game::Data
