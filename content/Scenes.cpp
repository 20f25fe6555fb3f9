#include "content/Scenes.h"

#include "content/DemoScene.h"
#include "content/GameScene.h"
#include "content/LogoScene.h"

namespace Idle::Content {

std::vector<Engine::SceneEntry> BuildList() {
    // Positions as in Scenes.h; the demo is kept for the engine's own tests and benchmarks.
    return {{"Logo", BuildLogoScene}, {"Game", BuildGameScene}, {"Demo", BuildDemoScene}};
}

} // namespace Idle::Content
