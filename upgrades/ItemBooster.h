#pragma once

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Graphic.h"
#include "state/BoosterType.h"
#include "state/GameInfo.h"
#include "ui/SwitchSceneObject.h"
#include "upgrades/BoosterCountdown.h"

namespace Idle::Game::UI {

// What every shop offer's scene data sets; the kinds' fields derive from it, so that cloning a
// kind keeps these too.
struct ItemBoosterFields {
    BoosterType _boosterType = BoosterType::Null;                         // what the offer grants
    Engine::Handle<VeskoLibrary::UI::SwitchSceneObject> _switchTwoObject; // offer, or countdown
    Engine::Handle<Timer> _timer;                                         // on an object that stays active
    Engine::Handle<Engine::TextLabel> _tmpTimer;                          // the time left
    Engine::Handle<Engine::Button> _activateBoostButton;                  // buy or watch
};

// One offer of the shop: a booster of its type for two hours. It shows the offer, or while a
// booster of its type runs, the countdown of that booster.
class ItemBooster : public Engine::Component {
public:
    // Keeps the game state; called once, possibly before the offer is created.
    virtual void Init(Game::GameInfo& gameInfo) = 0;

    // Follows the button and the timer.
    void Awake() override;
    // Shows the running booster of the offer's type, if any.
    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit ItemBooster(ItemBoosterFields& fields) : _itemFields(&fields) {}

    // The click of the offer's button.
    virtual void ActivateBoostButton() = 0;
    // Adds a booster of the offer's type ending two hours from now and shows its countdown.
    void GrantBooster();

    void OnCloned(const Engine::CloneMap& map) override;

    Game::GameInfo* _gameInfo = nullptr;
    // The running booster of this type; read only right after it is set (the list may drop it).
    const BoosterSaveData* _boosterSaveData = nullptr;

private:
    ItemBoosterFields* _itemFields;
    BoosterCountdown _countdown;
};

} // namespace Idle::Game::UI
