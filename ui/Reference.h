#pragma once

#include "engine/Object.h"

#include <stdexcept>

namespace VeskoLibrary::UI {

// Refuses a missing or unusable authored reference with the shared null-reference message.
[[noreturn]] inline void RefuseMissingReference() {
    throw std::runtime_error("Object reference does not point to an instance of an object");
}

// The object behind an authored reference; a missing or destroyed one is a scene fault, refused
// with the shared null-reference message instead of being dereferenced.
template <class T>
T& Require(const Engine::Handle<T>& reference) {
    T* object = reference.Get();
    if (!object) RefuseMissingReference();
    return *object;
}

} // namespace VeskoLibrary::UI
