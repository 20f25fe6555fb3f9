#pragma once

#include "battle/EnemyHealth.h"
#include "battle/LevelInformation.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Graphic.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Idle::Game::UI {

// A kill is felt: the camera shakes briefly and a flash lights the screen and fades, both stronger
// for a boss, each unless the player switched it off (ComfortSettings). However fast the kills
// come, the flash starts at most three times a second and never covers more than a quarter of the
// screen's brightness range, the common photosensitivity limits. Between kills nothing is touched
// and nothing is drawn.
class KillFeedback final : public Engine::Component {
public:
    struct Fields {
        Engine::Handle<EnemyHealth> enemyHealth;
        Engine::Handle<LevelInformation> levelInformation; // tells a boss
        Engine::Handle<Engine::Transform> camera;          // shaken
        Engine::Handle<Engine::Image> flash;               // a full-screen image, inactive between kills
        float amplitude = 0.12f;                           // world units
        float seconds = 0.3f;
        float flashAlpha = 0.18f;
        float bossFactor = 2; // a boss's shake and flash (the flash up to MaxFlashAlpha)
    };
    Fields fields;

    // The flash's strongest cover of the screen, a quarter of its brightness range.
    static constexpr float MaxFlashAlpha = 0.25f;
    // Seconds from one flash's start to the next one's at the least: three a second, with room for
    // rounding so that no second ever holds four.
    static constexpr double MinFlashGap = 0.34;

    // Whether a shake or flash is under way.
    [[nodiscard]] bool IsPlaying() const { return _playing; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void Play();
    void Stop();
    void ShowFrame(float remaining);
    void StartFlash();
    // Steps the shake and flash each frame until they end; runs only while they play.
    Engine::Routine Fade();

    Engine::ScopedConnection _kills;
    Engine::RoutineHandle _fade;
    Engine::Vector3 _cameraRest;
    bool _playing = false;
    bool _shaking = false;
    bool _flashing = false;
    double _flashStart = -1e9; // game time of the last flash's start
    float _left = 0;     // seconds
    float _strength = 1; // 1, or the boss factor
};

} // namespace Idle::Game::UI
