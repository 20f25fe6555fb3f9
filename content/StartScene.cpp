#include "content/StartScene.h"

#include "content/Scenes.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "state/AndroidGPS.h"
#include "state/SavedGame.h"

namespace Idle::Content {

using VeskoLibrary::GPS::AndroidGPS;

void StartSequence::Awake() {
    Engine::Application& app = Engine::Application::Current();
    app.SetVSyncCount(0);
    app.SetTargetFrameRate(TargetFrameRate);
    AndroidGPS::Init();
    // The answers come on later frames; a sequence gone by then (the run quit) starts nothing.
    const Engine::Handle<StartSequence> self(this);
    AndroidGPS::Authorization([self](bool) {
        if (StartSequence* sequence = self.Get()) sequence->CheckSaves();
    });
}

void StartSequence::CheckSaves() {
    const Engine::Handle<StartSequence> self(this);
    Game::SavedGame().CheckSaved([self] {
        if (self) Engine::SceneManager::LoadSceneAsync(GameSceneIndex);
    });
}

void BuildStartScene(Engine::Scene& scene) {
    (void)scene; // objects join the scene being built
    Engine::GameObject::Create("Start").AddComponent<StartSequence>();
}

} // namespace Idle::Content
