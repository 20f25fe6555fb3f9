/*
 * Lends out one cached enemy per type, cloned on first request. A repeated request gives the same
 * object even if it is still on the field, so the caller has to take the shown enemy off before
 * asking again.
 */
#include "battle/PoolContainerNormalEnemy.h"

#include "engine/GameObject.h"

#include <stdexcept>

namespace Idle::Game {

Enemy& PoolContainerNormalEnemy::GetEnemy(::EnemyType enemyType) {
    const auto known = _dictionaryEnemy.find(enemyType);
    // An object destroyed by someone else is made again rather than handed out dead.
    if (known != _dictionaryEnemy.end() && known->second) return *known->second;
    const Enemy* original = nullptr;
    for (const auto& candidate : fields.listTemplateEnemy) {
        // Empty entries are skipped and the first match wins, so a second template of the same
        // type is not used.
        if (candidate && candidate->EnemyType() == enemyType) {
            original = candidate.Get();
            break;
        }
    }
    if (!original) throw std::logic_error("Object reference does not point to an instance of an object");
    Enemy& enemy = Engine::Clone(*original, &transform());
    enemy.SetPoolContainerNormalEnemy(this);
    enemy.GetGameObject().SetActive(false);
    // Assigned rather than inserted, so that an empty handle left under this type is replaced.
    _dictionaryEnemy[enemyType] = &enemy;
    return enemy;
}

void PoolContainerNormalEnemy::Return(Enemy& poolObject) {
    poolObject.GetGameObject().SetActive(false);
    poolObject.GetTransform().SetParent(&transform(), true);
}

} // namespace Idle::Game
