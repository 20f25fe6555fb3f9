#pragma once

#include "battle/CachedComponent.h"
#include "battle/EnemyType.h"
#include "engine/Mesh.h"
#include "engine/Object.h"
#include "engine/Transform.h"

#include <functional>
#include <memory>
#include <vector>

namespace Idle::Game {

class PoolContainerNormalEnemy;

// The shown enemy: it only looks and moves. It grows in when shown, spins slowly while active and shrinks
// out when hidden; its health lives in EnemyHealth. The scene holds one template per enemy type.
class Enemy final : public VeskoLibrary::Common::CachedComponent {
public:
    // Seconds of the grow-in at Init.
    static constexpr float ShowTime = 0.25f;
    // Degrees about each local axis per spin, and the seconds one spin takes.
    static constexpr float SpinDegrees = 720;
    static constexpr float SpinTime = 20;

    struct Fields {
        ::EnemyType enemyType = ::EnemyType::Null;                          // the type this template shows
        Engine::Handle<Engine::MeshRenderer> meshRenderer;                  // draws the enemy
        std::vector<std::shared_ptr<const Engine::Material>> listMaterials; // looks to choose from; not empty
    };
    Fields fields;

    // The type this object shows.
    [[nodiscard]] ::EnemyType EnemyType() const { return fields.enemyType; }
    // The container that made this object, or nullptr.
    [[nodiscard]] Idle::Game::PoolContainerNormalEnemy* PoolContainerNormalEnemy() const;
    // Sets the container that made this object.
    void SetPoolContainerNormalEnemy(Idle::Game::PoolContainerNormalEnemy* container);

    // Shows the object under parent at its origin with a drawn look and rotation, growing in from
    // nothing. Throws std::logic_error when the template has no materials.
    void Init(Engine::Transform& parent);
    // Grows the object to full size over time seconds.
    void ShowAnimation(float time);
    // Shrinks the object to nothing over time seconds; then returns it to its container and calls
    // callBack (when given).
    void HideAnimation(float time, std::function<void()> callBack = nullptr);
    // Hands the object back to its container. Throws std::logic_error when it has none.
    void Return();

    // Starts the endless spin.
    void OnEnable() override;
    // Stops every tween of the transform without completing it.
    void OnDisable() override;

protected:
    // Points the renderer reference at the clone's own renderer.
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void Spin();

    Engine::Handle<Idle::Game::PoolContainerNormalEnemy> _poolContainerNormalEnemy;
};

} // namespace Idle::Game
