#pragma once

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Graphic.h"
#include "services/ILocalizationItem.h"
#include "state/GameInfoBoosters.h"
#include "ui/SwitchTwoObject.h"
#include "upgrades/BoosterCountdown.h"
#include "upgrades/BoosterVideoAccess.h"

#include <string>

namespace Idle::Game::UI {

// The reward button of the main screen: a rewarded video watched to its end grants coins ×2 for
// ten minutes. While that booster runs, the button gives way to its countdown. Without a video
// ready, or while the limit on videos holds, the button cannot be pressed and its caption says why.
class AdsRewardCoins final : public Engine::Component, public ILocalizationItem {
public:
    struct Fields {
        Engine::Handle<VeskoLibrary::UI::SwitchTwoObject> _switchTwoObject; // button, or countdown
        Engine::Handle<Timer> _timer;                                       // on an object that stays active
        Engine::Handle<Engine::TextLabel> _tmpTimer;                        // the time left
        Engine::Handle<Engine::Button> _activateBoostButton;
        Engine::Handle<Engine::TextLabel> _tmpStatus; // "watch a video", "no video yet" or the wait; may be unset
        std::string _keyReady = "Reward_Watch";
        std::string _keyNotReady = "Reward_NoVideo";
    };
    Fields fields;

    // Follows the button and the timer.
    void Awake() override;
    // Follows whether a video may be watched while enabled.
    void OnEnable() override;
    void OnDisable() override;
    // Keeps the boosters (with the videos watched) and shows the running AdsCoins booster, if any.
    void Init(GameInfoBoosters& boosters);
    // Shows the caption again in the new language.
    void ChangeLocalization() override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void FollowAccess();
    // Lets the button be pressed only while a video may be watched, and says why not.
    void ShowAccess(const BoosterVideoAccess::State& access);
    void ActivateBoostButton();
    void GetReward();
    void OnEndTimer();

    GameInfoBoosters* _boosters = nullptr;
    // The running AdsCoins booster; read only right after it is set (the list may drop it).
    const BoosterSaveData* _boosterSaveData = nullptr;
    BoosterCountdown _countdown;
    BoosterVideoAccess _access;
};

} // namespace Idle::Game::UI
