#pragma once

#include "engine/GameObject.h"

#include <vector>

// Helpers that the parts of the World share.
namespace Engine::detail {

// Objects of a subtree, parents before children (creation order).
void CollectTree(GameObject& root, std::vector<GameObject*>& out);

// Empties a list and returns what it held.
template <class T>
std::vector<T*> Take(std::vector<T*>& from) {
    std::vector<T*> taken;
    taken.swap(from);
    return taken;
}

} // namespace Engine::detail
