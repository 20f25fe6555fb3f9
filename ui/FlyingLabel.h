#pragma once

#include "battle/PoolObject.h"
#include "engine/Canvas.h"
#include "engine/Graphic.h"
#include "engine/Math.h"
#include "engine/Object.h"

#include <string>

namespace Idle::Game::UI {

// Where a pooled label flies: from a point to another of its parent's area (canvas units from the
// area's lower-left corner) in some seconds of game time, fading out over the last part of the way.
struct Flight {
    Engine::Vector2 from;
    Engine::Vector2 to;
    float seconds = 0.8f;
};

// A short-lived pooled label (the damage of a tap, the coins of a kill): it flies once, fading as it
// arrives, and then returns itself to its pool.
class FlyingLabel final : public VeskoLibrary::Pooling::PoolObject {
public:
    struct Fields {
        Engine::Handle<Engine::TextLabel> label;
        Engine::Handle<Engine::CanvasGroup> group; // fades the label and anything beside it
    };
    Fields fields;

    // The share of the flight after which the label fades out.
    static constexpr float FadeFrom = 0.6f;

    // Shows text and starts the flight (the object is activated).
    void Launch(const std::string& text, const Flight& flight);
    // Whether it is flying (false once returned).
    [[nodiscard]] bool IsFlying() const;

    // Moves and fades; returns the label to its pool at the end of the flight.
    void Update() override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void Place(float progress);

    Flight _flight;
    float _age = 0;
};

// The anchored position, in the area's canvas units from its lower-left corner, of a screen point.
[[nodiscard]] Engine::Vector2 AreaPointOfScreen(const Engine::RectTransform& area,
                                                Engine::Vector2 screenPoint);

// The part of area (its canvas units from its lower-left corner) where a flying label shows whole:
// inside the screen's safe area and, when there is a ceiling, below its lower edge.
[[nodiscard]] Engine::Rect FlightRoom(const Engine::RectTransform& area, const Engine::RectTransform* ceiling);

// The flight moved the least so that the label's rectangle lies inside room all the way (its
// path is straight, so keeping both ends inside keeps all of it inside).
[[nodiscard]] Flight KeptInside(const Flight& flight, const Engine::RectTransform& label,
                                const Engine::RectTransform& area, Engine::Rect room);

} // namespace Idle::Game::UI
