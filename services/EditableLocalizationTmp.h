#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Graphic.h"
#include "services/ILocalizationItem.h"

#include <cstdint>
#include <string>

namespace Idle::GameSpace {

// Shows the localised text of a key in the label on its own object, optionally joined with a value
// ("Damage 50").
class EditableLocalizationTmp final : public Engine::Component, public ILocalizationItem {
public:
    // Where AddValue puts the value: before the localised text or after it.
    enum class PlacementType : std::int32_t { Start = 0, End = 1 };

    struct Fields {
        std::string _keyLocalization; // the key of the text
    };
    Fields fields;

    // Raised after each refresh of the text, so that an owner can add its value again.
    Engine::Event<> OnChangeLocaliazation;

    void Awake() override;
    void OnEnable() override { ChangeLocalization(); }
    // Shows the text of the key in the current language, then raises OnChangeLocaliazation (nothing
    // without a label).
    void ChangeLocalization() override;
    // Shows the localised text and value with one space between them; the localised text of the
    // last refresh stays the base of the next AddValue.
    void AddValue(const std::string& value, PlacementType placementType);

private:
    Engine::Handle<Engine::TextLabel> _tmp;
    std::string _valueLocalization;
};

} // namespace Idle::GameSpace
