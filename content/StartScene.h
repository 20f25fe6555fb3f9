#pragma once

#include "engine/Component.h"
#include "engine/Scene.h"

namespace Idle::Content {

// The start of every run, until the logo screen takes it over: sets the frame-rate policy, signs
// the player in to the cloud game service, lets the save front choose between the local and the
// cloud save, and only then loads the game scene.
class StartSequence final : public Engine::Component {
public:
    // Frames per second the application aims for, with vertical sync off, for the whole run.
    static constexpr int TargetFrameRate = 300;

    // Starts the sequence.
    void Awake() override;

private:
    // After the sign-in has answered, whatever its outcome.
    void CheckSaves();
};

// Builds the start scene: one object with the start sequence.
void BuildStartScene(Engine::Scene& scene);

} // namespace Idle::Content
