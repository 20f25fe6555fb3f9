#pragma once

#include "battle/Enemy.h"
#include "battle/EnemyData.h"
#include "battle/EnemyHealth.h"
#include "battle/EnemySpawner.h"
#include "battle/GameLevel.h"
#include "battle/IssuingReward.h"
#include "core/SecureInt.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "state/GameInfo.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Idle::Game {

// What the enemy on the field is doing.
enum class EnemyPhase : std::uint8_t {
    None,     // nothing spawned yet
    Showing,  // growing in: its health ignores damage for the show delay
    Fighting, // open to damage
    Leaving,  // killed and shrinking out; its kill completes when the hide time has passed
};

// The level flow: for every level viewed it spawns the enemy (a boss at every hundredth frontier),
// sets its health and prepares its reward; when the enemy dies it pays the reward and shrinks the
// enemy out, and once the hide time has passed it completes the kill: a kill made at the frontier
// passes it, and unless the player changed level meanwhile the next enemy comes. Exactly one enemy
// is on the field: changing level takes the one shown off the field first, even while it leaves.
class LevelInformation final : public Engine::Component {
public:
    // A boss stands at every multiple of this level, while it is the frontier.
    static constexpr int BossEveryLevels = 100;
    // Seconds of the shrink-out of a killed enemy.
    static constexpr float HideTime = 0.25f;

    struct Fields {
        Engine::Handle<EnemySpawner> enemySpawner;
        Engine::Handle<EnemyHealth> enemyHealth;
        Engine::Handle<GameLevel> gameLevel;
    };
    Fields fields;

    // Makes the reward issuer for gameInfo (which must outlive this component) and follows the
    // enemy's death and the levels viewed. A second call starts over with the new state.
    void Init(GameInfo& gameInfo);

    // Raised with every payout of the reward issuer, whichever Init made it.
    Engine::Event<RewardType, ScientificNotation> OnPaid;

    // The reward issuer (nullptr before Init).
    [[nodiscard]] Idle::Game::IssuingReward* IssuingReward() const { return _issuingReward.get(); }
    // The data asset of the enemy shown last (nullptr before the first spawn).
    [[nodiscard]] const Data::EnemyData* EnemyData() const { return _enemyData; }
    // The enemy object shown last, or nullptr.
    [[nodiscard]] Enemy* ShownEnemy() const { return _enemy.Get(); }
    // Whether the enemy shown last is a boss.
    [[nodiscard]] bool IsBoss() const { return _isBoss; }
    // What the enemy shown last is doing.
    [[nodiscard]] EnemyPhase Phase() const;

    // Resumes the completion of a kill that a disable cut short.
    void OnEnable() override;

private:
    // A kill whose hide time has not passed yet.
    struct PendingKill {
        int level = 0;           // the level viewed when the enemy died
        std::uint64_t shown = 0; // which spawn it killed, to tell whether the player moved since
        double completesAt = 0;  // game time at which the hide has ended
    };

    // Handler of GameLevel.OnChange: the player (or the frontier) moved to another level.
    void NextLevel(SecureInt level);
    // Handler of EnemyHealth.OnDestroy.
    void LevelCompleted();
    // Spawns the enemy of the level being viewed, taking the one shown off the field first.
    void Spawn();
    // Completes the pending kill: passes the frontier when the kill was made at it, and brings the
    // next enemy unless the player has changed level since the kill.
    void CompleteKill();
    Engine::Routine CompleteKillAfterHide(PendingKill kill);
    // Returns the enemy shown last to its container when it is still on the field.
    void ClearField();

    const Data::EnemyData* _enemyData = nullptr;
    Engine::Handle<Enemy> _enemy;
    std::unique_ptr<Idle::Game::IssuingReward> _issuingReward;
    Engine::ScopedConnection _killed;       // the health's OnDestroy
    Engine::ScopedConnection _levelChanged; // the level numbers' OnChange
    Engine::ScopedConnection _paid;         // the issuer's OnPaid, passed on
    bool _isBoss = false;
    std::uint64_t _shown = 0; // counts the spawns
    std::optional<PendingKill> _pendingKill;
};

} // namespace Idle::Game
