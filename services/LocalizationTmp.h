#pragma once

#include "engine/Component.h"
#include "engine/Graphic.h"
#include "services/ILocalizationItem.h"

#include <string>

namespace Idle::GameSpace {

// Shows the localised text of a key in the text label on its own object.
class LocalizationTmp final : public Engine::Component, public ILocalizationItem {
public:
    struct Fields {
        std::string _keyLocalization; // the key of the text
    };
    Fields fields;

    void Awake() override;
    void OnEnable() override { ChangeLocalization(); }
    // Shows the text of the key in the current language (nothing without a label).
    void ChangeLocalization() override;
    // Shows another key's text from now on.
    void SetKeyLocalization(std::string key);

private:
    Engine::Handle<Engine::TextLabel> _tmp;
};

} // namespace Idle::GameSpace
