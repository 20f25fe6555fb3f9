/*
 * Turns play events into calls on the game's Statistics, through connections made once in the
 * constructor and held for the recorder's lifetime.
 */
#include "game/PlayRecorder.h"

#include "services/Advertisements.h"

namespace Idle::Game {

PlayRecorder::PlayRecorder(GameInfo& info, TapOnField& tapOnField, EnemyHealth& health, IssuingReward& reward)
    : _info(info) {
    Statistics& statistics = info.Statistics();
    // The level already reached is recorded at once; LevelPassed only hears of later changes.
    statistics.ReachLevel(info.Level().CurrentLevel());
    _connections.push_back(tapOnField.OnTap.Connect([&statistics](Engine::Vector2) { statistics.AddTap(); }));
    _connections.push_back(health.OnDestroy.Connect([&statistics] { statistics.AddKill(); }));
    _connections.push_back(info.Level().OnChangeLevel.Connect(this, &PlayRecorder::LevelPassed));
    _connections.push_back(reward.OnPaid.Connect(this, &PlayRecorder::Paid));
    if (auto* ads = VeskoLibrary::Ads::Advertisements::Instance())
        _connections.push_back(ads->OnRewarded.Connect([&statistics] { statistics.AddVideoWatched(); }));
}

void PlayRecorder::LevelPassed(int passed) {
    // Passing level 100 counts a boss and reaches 101; passing 101 only reaches 102. The zero
    // check matters because 0 % 100 is also 0.
    if (passed > 0 && passed % 100 == 0) _info.Statistics().AddBossBeaten();
    _info.Statistics().ReachLevel(passed + 1);
}

void PlayRecorder::Paid(RewardType type, ScientificNotation amount) {
    if (type == RewardType::Coins) _info.Statistics().EarnCoins(amount);
    if (type == RewardType::Grols) _info.Statistics().EarnGrols(amount);
}

} // namespace Idle::Game
