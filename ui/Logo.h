#pragma once

#include "engine/Component.h"
#include "engine/Graphic.h"
#include "engine/Object.h"

namespace Idle::Logo {

// The first screen of every run: sets the frame-rate policy of the whole run, fades the logo in,
// signs the player in to the cloud game service while it shows, lets the save front choose between
// the local and the cloud save, and only when that choice has answered fades the logo out and loads
// the game scene.
class Logo final : public Engine::Component {
public:
    // Frames per second the application aims for, with vertical sync off, unless the player chose
    // another rate in the settings (kept in the preferences).
    static constexpr int TargetFrameRate = 300;
    // Seconds before the fade-in begins.
    static constexpr float FadeInDelay = 0.5f;

    struct Fields {
        Engine::Handle<Engine::Image> _logo;
        float _timeFade = 1; // seconds of the fade-in and of the fade-out
        int gameSceneIndex = 1;
        Engine::Handle<Engine::TextLabel> _tmpStatus; // says what the wait is for; may be left empty
    };
    Fields fields;

    // Where the sequence stands.
    enum class Stage { FadingIn, SigningIn, CheckingSaves, FadingOut, LoadingGame };
    [[nodiscard]] Stage CurrentStage() const { return _stage; }

    // Starts the sequence.
    void Awake() override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    // After the fade-in.
    void SignIn();
    // After the sign-in has answered, whatever its outcome.
    void CheckSaves();
    // After the save check has answered: the fade-out, then the game scene.
    void FadeLogo();
    void ShowStatus(const char* key);

    Stage _stage = Stage::FadingIn;
};

} // namespace Idle::Logo
