#pragma once

#include "engine/Component.h"

namespace VeskoLibrary::Common {

// Keeps an interface rectangle out of the unsafe part of the screen: when created, it lowers the
// rectangle's top edge by the whole unsafe height (top and bottom insets together).
class SafeAreaResolution final : public Engine::Component {
public:
    void Awake() override;
};

} // namespace VeskoLibrary::Common
