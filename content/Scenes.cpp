#include "content/Scenes.h"

#include "content/DemoScene.h"

namespace Idle::Content {

std::vector<Engine::SceneEntry> BuildList() {
    // Until the logo and game scenes exist, position 0 is the engine demo.
    return {{"Demo", BuildDemoScene}};
}

} // namespace Idle::Content
