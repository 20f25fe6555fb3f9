#pragma once

#include "battle/CachedComponent.h"
#include "battle/Enemy.h"
#include "battle/EnemyType.h"
#include "engine/Object.h"

#include <map>
#include <vector>

namespace Idle::Game {

// Keeps one reusable object per enemy type, cloned from the scene's templates on the first draw of the
// type and shown again every time that type is drawn.
class PoolContainerNormalEnemy final : public VeskoLibrary::Common::CachedComponent {
public:
    struct Fields {
        std::vector<Engine::Handle<Enemy>> listTemplateEnemy; // one template per enemy type
    };
    Fields fields;

    // The object of an enemy type (inactive when newly made). Throws std::logic_error "Object reference
    // does not point to an instance of an object" when no template has that type.
    [[nodiscard]] Enemy& GetEnemy(::EnemyType enemyType);
    // Takes an object back: deactivates it and puts it under this container, keeping its world position.
    void Return(Enemy& poolObject);

private:
    std::map<::EnemyType, Engine::Handle<Enemy>> _dictionaryEnemy;
};

} // namespace Idle::Game
