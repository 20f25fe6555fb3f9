#pragma once

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "services/LocalizationTmp.h"

#include <array>
#include <functional>

namespace VeskoLibrary::Ads {

// The name of the card's close button, for input scripts.
inline constexpr const char* VideoCloseButtonName = "Video Close Button";
// The name of the card's own object.
inline constexpr const char* HouseAdCardName = "House Ad";

// One of the house network's videos: a full-screen animated card promoting this game, with the
// time left until the reward and a close button, drawn over everything. Sound is paused while it
// plays. It reports once, watched to the end or closed early, and then takes itself away.
class HouseAdCard final : public Engine::Component {
public:
    // true: the video ran to its end; false: the player closed it first.
    using Done = std::function<void(bool watchedToEnd)>;

    // Builds a card of `seconds` over the game and starts it.
    static HouseAdCard& Show(double seconds, Done done);

    // The whole seconds left, rounded up.
    [[nodiscard]] int SecondsLeft() const;

    void Update() override;
    // A card taken away without an end (its scene unloaded) counts as closed.
    void OnDestroy() override;

private:
    static constexpr int CoinCount = 5;

    struct Parts {
        Engine::Handle<Engine::TextLabel> countdown;
        Engine::Handle<Engine::Image> progress;
        Engine::Handle<Engine::RectTransform> picture;
        std::array<Engine::Handle<Engine::RectTransform>, CoinCount> coins;
        Engine::Handle<Idle::GameSpace::LocalizationTmp> tagline;
        Engine::Handle<Engine::Button> close;
    };

    void Build();
    void Animate(double elapsed);
    void ShowTime(double elapsed);
    void Finish(bool watchedToEnd);
    void Report(bool watchedToEnd);

    Parts _parts;
    double _seconds = 0;
    double _startTime = 0;
    int _taglineShown = -1;
    int _secondsShown = -1; // the seconds the countdown's text shows
    Engine::ScopedConnection _closing;
    Done _done;
};

} // namespace VeskoLibrary::Ads
