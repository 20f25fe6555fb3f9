#include "content/GameScene.h"

#include "battle/GameLevel.h"
#include "battle/LevelInformation.h"
#include "content/BattleScene.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "game/GameSceneInitializer.h"

#include <string>

namespace Idle::Content {
namespace {

using Engine::GameObject;

// Dims a button's image while the button cannot be pressed.
class DimWhenNotInteractable final : public Engine::Component {
public:
    // Alpha of the image while the button is not interactable.
    static constexpr float DimmedAlpha = 0.35f;

    struct Fields {
        Engine::Handle<Engine::Button> button;
        Engine::Handle<Engine::Image> image;
    };
    Fields fields;

    void Update() override {
        Engine::Button* button = fields.button.Get();
        Engine::Image* image = fields.image.Get();
        if (!button || !image) return;
        image->SetAlpha(button->Interactable() ? 1 : DimmedAlpha);
    }
};

// A round arrow button in a lower corner of the canvas (side -1 left, +1 right).
Engine::Button& LevelButton(const std::string& name, Engine::Transform& canvas, float side,
                            const char* sprite) {
    GameObject& object = GameObject::CreateUi(name, &canvas);
    Engine::RectTransform& rect = *object.GetRectTransform();
    const float anchorX = side < 0 ? 0.0f : 1.0f;
    rect.SetAnchorMin({anchorX, 0});
    rect.SetAnchorMax({anchorX, 0});
    rect.SetAnchoredPosition({-side * 130, 100}); // in the band below the field
    rect.SetSizeDelta({160, 160});
    auto& image = object.AddComponent<Engine::Image>();
    image.fields.sprite = {sprite};
    auto& button = object.AddComponent<Engine::Button>();
    button.fields.interactable = false; // until the level numbers are known
    object.AddComponent<DimWhenNotInteractable>().fields = {&button, &image};
    return button;
}

} // namespace

void BuildGameScene(Engine::Scene& scene) {
    (void)scene; // objects join the scene being built
    const BattleField field = BuildBattleField();

    GameObject& canvas = GameObject::CreateUi("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    Engine::Button& previous =
        LevelButton(PreviousLevelButtonName, canvas.GetTransform(), -1, "Sprites/ArrowLeft.svg");
    Engine::Button& next =
        LevelButton(NextLevelButtonName, canvas.GetTransform(), 1, "Sprites/ArrowRight.svg");

    GameObject& levelObject = GameObject::Create(LevelObjectName);
    auto& gameLevel = levelObject.AddComponent<Game::GameLevel>();
    gameLevel.fields = {&next, &previous};
    auto& levelInformation = levelObject.AddComponent<Game::LevelInformation>();
    levelInformation.fields = {&field.spawner, &field.health, &gameLevel};

    // Last, so that every other component of the scene has been created when the start-up runs.
    GameObject::Create(GameObjectName).AddComponent<Game::GameSceneInitializer>().fields = {
        &gameLevel, &field.spawner, &levelInformation, &field.damageDealer};
}

} // namespace Idle::Content
