#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace Idle::Game {

// The object a scene reference of owner points at. An empty or destroyed reference is an authoring
// fault: std::logic_error names the owner's object and the field.
template <class T>
T& Require(const Engine::Handle<T>& reference, const Engine::Component& owner, std::string_view field) {
    if (T* target = reference.Get()) return *target;
    throw std::logic_error("the scene reference '" + std::string(field) + "' of " +
                           owner.GetGameObject().Name() + " is not set or points at a destroyed object");
}

} // namespace Idle::Game
