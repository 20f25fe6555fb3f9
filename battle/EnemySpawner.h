#pragma once

#include "battle/Enemy.h"
#include "battle/EnemyData.h"
#include "battle/PoolContainerNormalEnemy.h"
#include "core/ListWeightDrop.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Idle::Game {

// Chooses and shows the enemy: per resource folder it keeps the enemies that the levels reached so far
// have opened, draws one by weight and shows it through the enemy container.
class EnemySpawner final : public Engine::Component {
public:
    // Resource folders of the ordinary enemies and of the bosses.
    static constexpr const char* _pathItemsEnemy = "Data/Enemy/Enemy/";
    static constexpr const char* _pathItemsBossesEnemy = "Data/Enemy/Bosses/";

    // The enemies of one folder: those not yet open, by ascending MinimumLevel, and the open ones.
    class GroupEnemy {
    public:
        // Loads every enemy data asset under patch (a broken one throws Data::DataAssetError) and sorts
        // them by MinimumLevel, keeping the loader's order among equals.
        explicit GroupEnemy(const std::string& patch);

        // Opens every enemy whose MinimumLevel is at most level; an open enemy stays open.
        void TryAddNewEnemy(int level);
        // One open enemy drawn by weight. Throws std::out_of_range when none is open and
        // std::runtime_error "IList could not return value" when all open weights are 0.
        [[nodiscard]] const Data::EnemyData& GetRandom() const;

        // How many enemies are open.
        [[nodiscard]] std::size_t OpenCount() const { return _listOpenEnemyData.Entries().size(); }
        // How many are still closed.
        [[nodiscard]] std::size_t ClosedCount() const { return _listEnemyData.size() - _firstClosed; }

    private:
        std::vector<std::shared_ptr<const Data::EnemyData>> _assets; // keeps the shared assets alive
        std::vector<const Data::EnemyData*> _listEnemyData;          // closed ones from _firstClosed on
        std::size_t _firstClosed = 0;
        ListWeightDrop<const Data::EnemyData*> _listOpenEnemyData;
    };

    struct Fields {
        Engine::Handle<PoolContainerNormalEnemy> poolEnemy; // the container of enemy objects
        Engine::Handle<Engine::Transform> parentEnemy;      // where shown enemies are placed
    };
    Fields fields;

    // Loads both groups from their folders.
    void Init();
    // Opens what level allows in both groups, draws an ordinary enemy, shows it and returns it;
    // enemyData receives the drawn data asset.
    Enemy& Spawn(int level, const Data::EnemyData*& enemyData);
    // The same with the draw taken from the bosses.
    Enemy& SpawnBoss(int level, const Data::EnemyData*& enemyData);

    // The groups (empty before Init).
    [[nodiscard]] const GroupEnemy* NormalEnemy() const { return _normalEnemy ? &*_normalEnemy : nullptr; }
    [[nodiscard]] const GroupEnemy* BossEnemy() const { return _bossEnemy ? &*_bossEnemy : nullptr; }

private:
    Enemy& Show(int level, GroupEnemy& group, const Data::EnemyData*& enemyData);

    std::optional<GroupEnemy> _normalEnemy;
    std::optional<GroupEnemy> _bossEnemy;
};

} // namespace Idle::Game
