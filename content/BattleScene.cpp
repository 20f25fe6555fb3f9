/*
 * Builds the battle field in code, as objects whose components are wired to each other by
 * pointers. The looks of the enemies are first laid out as data, then turned into template objects
 * under a switched-off parent, and the enemy pool receives a pointer to each. The field object
 * carries the tap area, the enemies' parent and the pools; a separate battle object carries
 * health, damage and spawning. The parts that callers need come back together in a BattleField.
 */
#include "content/BattleScene.h"

#include "battle/DamageDealer.h"
#include "battle/Enemy.h"
#include "battle/EnemyHealth.h"
#include "battle/EnemySpawner.h"
#include "battle/PeriodicDamage.h"
#include "battle/PoolContainer.h"
#include "battle/PoolContainerNormalEnemy.h"
#include "battle/TapDamageDealer.h"
#include "battle/TapOnField.h"
#include "battle/TapParticle.h"
#include "battle/TapParticleCreator.h"
#include "content/EnemyMeshes.h"
#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/Mesh.h"
#include "engine/ParticleSystem.h"

#include <memory>
#include <string>
#include <vector>

namespace Idle::Content {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using MaterialList = std::vector<std::shared_ptr<const Engine::Material>>;

// Shared and const, so that one material can stand in the lists of several templates without being
// copied.
std::shared_ptr<const Engine::Material> Flat(const std::string& name, Color color) {
    return std::make_shared<Engine::Material>(Engine::Material{name, color, ""});
}

// One enemy template: how it is drawn (materials 1 and 2 stay fixed, material 0 is the drawn look),
// how it is hit (a circle about its size) and which looks it may take.
struct EnemyLook {
    EnemyType type;
    std::shared_ptr<const Engine::Mesh> mesh;
    // In the units of the camera, which shows 10 in height: the boss asteroid's 2.0 makes a circle
    // 4 units across.
    float colliderRadius;
    MaterialList fixedMaterials; // materials 1 and up
    // Must hold at least one entry, as AddEnemyTemplate takes the first as the starting look.
    MaterialList looks;          // candidates for material 0
};

// Each material is made once per call and shared: the three ordinary asteroids use the same rock
// looks and the same crater. The order of the rows is the order of the templates in the enemy
// pool.
std::vector<EnemyLook> EnemyLooks() {
    const MaterialList rock = {Flat("Rock Grey", {0.52f, 0.50f, 0.48f, 1}),
                               Flat("Rock Brown", {0.50f, 0.38f, 0.27f, 1}),
                               Flat("Rock Dust", {0.62f, 0.56f, 0.47f, 1})};
    const auto crater = Flat("Crater", {0.24f, 0.21f, 0.19f, 1});
    const MaterialList giant = {Flat("Giant Basalt", {0.35f, 0.34f, 0.36f, 1}),
                                Flat("Giant Rust", {0.45f, 0.30f, 0.22f, 1})};
    const auto deepCrater = Flat("Deep Crater", {0.15f, 0.13f, 0.13f, 1});
    const MaterialList hull = {Flat("Mine Steel", {0.55f, 0.58f, 0.62f, 1}),
                               Flat("Mine Gunmetal", {0.36f, 0.39f, 0.43f, 1})};
    const MaterialList mine = {Flat("Mine Red", {0.80f, 0.12f, 0.10f, 1}),
                               Flat("Mine Belt", {0.18f, 0.18f, 0.20f, 1})};
    return {
        {EnemyType::AsteroidSmall,
         MakeAsteroidMesh("AsteroidSmall", {0.8f, 1, 0.35f, 0, 0, 0, {1.2f, 0.85f, 1}, 11}),
         0.85f,
         {crater},
         rock},
        {EnemyType::AsteroidMedium,
         MakeAsteroidMesh("AsteroidMedium", {1.15f, 1, 0.30f, 2, 0.40f, 0.18f, {1, 1.1f, 0.9f}, 23}),
         1.15f,
         {crater},
         rock},
        {EnemyType::AsteroidLarge,
         MakeAsteroidMesh("AsteroidLarge", {1.5f, 2, 0.25f, 3, 0.35f, 0.18f, {1.1f, 0.95f, 1}, 37}),
         1.5f,
         {crater},
         rock},
        {EnemyType::BossAsteroid,
         MakeAsteroidMesh("BossAsteroid", {2.0f, 2, 0.12f, 12, 0.32f, 0.22f, {1, 1, 1}, 53}),
         2.0f,
         {deepCrater},
         giant},
        {EnemyType::BossMine, MakeMineMesh("BossMine", 1.45f, 0.6f), 1.7f, mine, hull},
    };
}

// The renderer is added before the enemy because the enemy's fields point to it.
Game::Enemy& AddEnemyTemplate(const EnemyLook& look, Transform& templates) {
    GameObject& shape = GameObject::Create(std::string(Enums::NameOf(look.type)), &templates);
    auto& renderer = shape.AddComponent<Engine::MeshRenderer>();
    renderer.fields.mesh = look.mesh;
    renderer.fields.materials = {look.looks.front()};
    // The fixed materials go in behind the starting look, which keeps slot 0 free to change.
    // BossMine, for example, gets Mine Steel in slot 0, Mine Red in 1 and Mine Belt in 2.
    renderer.fields.materials.insert(renderer.fields.materials.end(), look.fixedMaterials.begin(),
                                     look.fixedMaterials.end());
    shape.AddComponent<Engine::CircleCollider2D>().fields.radius = look.colliderRadius;
    auto& enemy = shape.AddComponent<Game::Enemy>();
    enemy.fields = {look.type, &renderer, look.looks};
    return enemy;
}

// Returns the TapParticle and not its object, since that component is what the pool takes as its
// template.
Game::TapParticle& AddTapEffectTemplate(Transform& templates) {
    GameObject& effect = GameObject::Create("Tap Effect", &templates);
    auto& particles = effect.AddComponent<Engine::ParticleSystem>();
    particles.fields.burstCount = 10;
    particles.fields.lifetime = 0.35f;
    particles.fields.startSpeed = 3;
    particles.fields.startSize = 0.18f;
    particles.fields.endSize = 0.02f;
    particles.fields.startColor = {1.0f, 0.78f, 0.30f, 1};
    return effect.AddComponent<Game::TapParticle>();
}

} // namespace

BattleField BuildBattleField() {
    GameObject& eye = GameObject::Create("Main Camera");
    // Set back from the field, which lies at z 0; with an orthographic camera the distance does
    // not change the size of what is drawn.
    eye.GetTransform().SetPosition({0, 0, -10});
    auto& camera = eye.AddComponent<Engine::Camera>();
    camera.fields.orthographicSize = 5; // 10 units high: room for the largest enemy and the HUD
    camera.fields.background = {0.01f, 0.015f, 0.045f, 1};
    camera.fields.backgroundSprite = {"Sprites/Starfield.svg"};

    // Templates are authored objects that are only ever cloned, so they never come alive themselves.
    GameObject& templates = GameObject::Create("Templates");
    // Switched off before the first template is added below it, so that no template is active even
    // for a moment.
    templates.SetActive(false);

    // The field spans the screen's width and leaves the top and bottom bands to the interface.
    GameObject& field = GameObject::Create(FieldObjectName);
    auto& fieldCollider = field.AddComponent<Engine::BoxCollider2D>();
    // On a 9:16 portrait screen the camera's 10 units of height give 5.625 of width, which 5.7
    // just covers. With the offset the box reaches from -4.0 to 3.2, which leaves 1 unit free at
    // the bottom and 1.8 at the top.
    fieldCollider.fields.size = {5.7f, 7.2f};
    fieldCollider.fields.offset = {0, -0.4f};
    auto& tapOnField = field.AddComponent<Game::TapOnField>();
    GameObject& enemyParent = GameObject::Create(EnemyParentName, &field.GetTransform());
    // Places the enemy 0.7 above the middle of the tap area. A boss asteroid of radius 2.0 centred
    // here spans -1.7 to 2.3 and so stays within the box.
    enemyParent.GetTransform().SetLocalPosition({0, 0.3f, 0});
    auto& enemyPool = GameObject::Create("Enemy Pool", &field.GetTransform())
                          .AddComponent<Game::PoolContainerNormalEnemy>();
    for (const EnemyLook& look : EnemyLooks())
        enemyPool.fields.listTemplateEnemy.emplace_back(&AddEnemyTemplate(look, templates.GetTransform()));
    auto& tapEffects = GameObject::Create(TapEffectsName, &field.GetTransform())
                           .AddComponent<VeskoLibrary::Pooling::PoolContainer>();
    tapEffects.fields.templatePoolObject = &AddTapEffectTemplate(templates.GetTransform());
    tapEffects.fields.initialQuantityItems = 4;

    // The components are added in the order in which they depend on each other, so that each
    // pointer below refers to one that already exists. The field lists are filled by position and
    // must follow the order of the members in each Fields struct.
    GameObject& battle = GameObject::Create(BattleObjectName);
    auto& health = battle.AddComponent<Game::EnemyHealth>();
    auto& periodic = battle.AddComponent<Game::PeriodicDamage>();
    periodic.fields.range = 1;
    auto& damageDealer = battle.AddComponent<Game::DamageDealer>();
    damageDealer.fields = {&health, &periodic};
    auto& tapDamageDealer = battle.AddComponent<Game::TapDamageDealer>();
    tapDamageDealer.fields = {&tapOnField, &damageDealer, &health};
    battle.AddComponent<Game::TapParticleCreator>().fields = {&tapEffects, &tapOnField};
    auto& spawner = battle.AddComponent<Game::EnemySpawner>();
    spawner.fields = {&enemyPool, &enemyParent.GetTransform()};
    // Also filled by position. The pools, the periodic damage and the tap particle creator are
    // left out, as they are fully wired here.
    return {battle, camera, health, damageDealer, tapDamageDealer, spawner, tapOnField};
}

} // namespace Idle::Content
