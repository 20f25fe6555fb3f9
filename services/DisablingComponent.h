#pragma once

#include "engine/Component.h"

// Disables every component of the active objects when the application quits, itself included, so
// that the subscriptions components drop when disabled are gone before the scenes are torn down.
class DisablingComponent final : public Engine::Component {
public:
    void OnApplicationQuit() override;
};
