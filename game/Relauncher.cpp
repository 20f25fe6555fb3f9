#include "game/Relauncher.h"

#include "battle/SceneReference.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "state/SavedGame.h"

namespace Idle::Game {

int Relauncher::RunHighestLevel() const {
    const GameInfo* info = fields.initializer.Get() ? fields.initializer.Get()->GameInfo() : nullptr;
    return info ? info->Career().RunHighestLevel(info->Level().CurrentLevel()) : 0;
}

int Relauncher::UnlockLevel() const {
    const GameSceneInitializer* initializer = fields.initializer.Get();
    return initializer ? initializer->Rules().UnlockLevel : RelaunchRules{}.UnlockLevel;
}

bool Relauncher::IsUnlocked() const {
    return RunHighestLevel() > UnlockLevel();
}

ScientificNotation Relauncher::CoresGained() const {
    const GameSceneInitializer* initializer = fields.initializer.Get();
    const GameInfo* info = initializer ? initializer->GameInfo() : nullptr;
    return info ? info->Career().CoresGained(initializer->Rules(), RunHighestLevel()) : ScientificNotation();
}

bool Relauncher::Relaunch() {
    GameSceneInitializer& initializer = Require(fields.initializer, *this, "initializer");
    GameInfo* info = initializer.GameInfo();
    if (info == nullptr || !IsUnlocked()) return false;
    // One write of the whole document: a kill before it leaves the run before, after it the new run.
    Data::JsonSavedData next = RelaunchedDocument(info->GetJsonData(), initializer.Rules());
    if (!SavedGame().Save(next, true)) return false;
    // The run on the field is over: it must never save over the new one.
    info->StopSaving();
    Engine::SceneManager::LoadScene(GetGameObject().GetScene().BuildIndex());
    return true;
}

} // namespace Idle::Game
