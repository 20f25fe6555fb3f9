#pragma once

#include "engine/Component.h"

// Keeps its object, with everything below it, alive when another scene is loaded.
class PersistentObject final : public Engine::Component {
public:
    void Awake() override;
};
