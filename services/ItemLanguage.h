#pragma once

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/SystemLanguage.h"

// A button that switches the interface to its language.
class ItemLanguage final : public Engine::Component {
public:
    struct Fields {
        Engine::SystemLanguage _language = Engine::SystemLanguage::English; // the language it selects
    };
    Fields fields;

    // Follows the clicks of the button on its own object (refused when there is none).
    void Awake() override;

private:
    void Select();

    Engine::ScopedConnection _click;
};
