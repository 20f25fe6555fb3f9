#pragma once

#include "engine/Resources.h"

#include <memory>
#include <string>
#include <vector>

namespace Idle::Game::Data {

// Every data asset below a resource folder, read by read(const Engine::TextResource&), in the
// resource loader's order.
template <class Read>
[[nodiscard]] auto LoadFolder(const std::string& folder, Read read) {
    std::vector<decltype(read(std::declval<const Engine::TextResource&>()))> loaded;
    for (const Engine::TextResource& resource : Engine::Resources::LoadAll(folder))
        loaded.push_back(read(resource));
    return loaded;
}

} // namespace Idle::Game::Data
