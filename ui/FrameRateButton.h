#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Graphic.h"
#include "engine/Object.h"
#include "services/ILocalizationItem.h"

#include <array>

namespace Idle::Game::UI {

// The frame rates a player can choose, the first the game's default (the logo screen's rate).
inline constexpr std::array<int, 4> FrameRateChoices{300, 144, 60, 30};
// The preferences key of the chosen frame rate.
inline constexpr const char* FrameRateKey = "FrameRate";

// The frame rate kept in the preferences: the default when none (or no store, or a rate not on
// the list) is kept.
[[nodiscard]] int ChosenFrameRate();
// Keeps a frame rate in the preferences and asks the application for it from the next frame on.
void ChooseFrameRate(int framesPerSecond);

// A button that steps the frame rate through the choices (300, 144, 60, 30, then 300 again); its
// label shows the rate in use ("300 fps").
class FrameRateButton final : public Engine::Component, public ILocalizationItem {
public:
    struct Fields {
        Engine::Handle<Engine::TextLabel> _tmpValue;
    };
    Fields fields;

    // Follows the clicks of the button on its own object (refused when there is none).
    void Awake() override;
    void OnEnable() override { ChangeLocalization(); }
    // Shows the rate in use in the current language.
    void ChangeLocalization() override;

protected:
    void OnCloned(const Engine::CloneMap& map) override { map.Remap(fields._tmpValue); }

private:
    void Step();

    Engine::ScopedConnection _click;
};

} // namespace Idle::Game::UI
