#pragma once

#include "core/Notation.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Graphic.h"
#include "engine/Object.h"
#include "services/ILocalizationItem.h"

namespace Idle::GameSpace {

// A button that steps the notation of every big number on screen: Grouped, Short, Scientific, then
// Grouped again. Its label names the notation in use and shows a sample amount in it.
class NotationButton final : public Engine::Component, public ILocalizationItem {
public:
    struct Fields {
        Engine::Handle<Engine::TextLabel> _tmpValue; // "Grouped 1,500M"
    };
    Fields fields;

    // The amount the label shows in each notation.
    static constexpr double SampleAmount = 1.5e9;

    // Follows the clicks of the button on its own object (refused when there is none).
    void Awake() override;
    // Shows the notation in use (it may have changed while the button was hidden).
    void OnEnable() override { ChangeLocalization(); }
    // Names the notation in use in the current language, with the sample amount.
    void ChangeLocalization() override;

    // The text key of a notation's name: "Notation_Grouped", "Notation_Short", "Notation_Scientific".
    [[nodiscard]] static const char* NameKey(Game::Notation notation);

protected:
    void OnCloned(const Engine::CloneMap& map) override { map.Remap(fields._tmpValue); }

private:
    void Step();

    Engine::ScopedConnection _click;
};

} // namespace Idle::GameSpace
