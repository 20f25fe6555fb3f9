/*
 * Assembles the game scene in one pass: each builder creates its objects, and later steps wire the
 * returned handles and references together. The battle field comes first because the display, the
 * feedback and the windows point into it. Order on the shared canvas also decides what is drawn
 * over what. Where two parts need each other, one is created with empty fields and filled once the
 * other exists, as with the level and its buttons.
 */
#include "content/GameScene.h"

#include "battle/BattleSounds.h"
#include "battle/GameLevel.h"
#include "battle/KeyboardTap.h"
#include "battle/LevelInformation.h"
#include "content/BattleScene.h"
#include "content/BoosterContent.h"
#include "content/Feedback.h"
#include "content/GameAudio.h"
#include "content/GameWindows.h"
#include "content/Keyboard.h"
#include "content/SaveButton.h"
#include "content/UpgradeWindows.h"
#include "engine/GameObject.h"
#include "game/GameSceneInitializer.h"
#include "game/Relauncher.h"
#include "game/SaveClipboard.h"
#include "ui/Reference.h"

namespace Idle::Content {

using Engine::GameObject;

void BuildGameScene(Engine::Scene& scene) {
    (void)scene; // objects join the scene being built
    const BattleField field = BuildBattleField();

    BuildAdvertisements();
    GameObject& levelObject = GameObject::Create(LevelObjectName);
    auto& gameLevel = levelObject.AddComponent<Game::GameLevel>();
    GameObject& hudCanvas = CreateHudCanvas();
    // The display gets the level's address while the level's own button fields are still empty;
    // they are filled from the returned hud further down.
    const Hud hud = BuildHud(hudCanvas.GetTransform(),
                             {&field.damageDealer, &field.tapDamageDealer, &field.health, &gameLevel});
    Game::UI::AdsRewardCoins& rewardButton = BuildRewardButton(hudCanvas.GetTransform());
    auto& levelInformation = levelObject.AddComponent<Game::LevelInformation>();
    levelInformation.fields = {&field.spawner, &field.health, &gameLevel};
    // Over the heads-up display and under the windows.
    Game::UI::TurretsOnField& turretsOnField =
        BuildFeedback(hudCanvas.GetTransform(), {field, hud, levelInformation, gameLevel});
    // Over the battle's feedback, under the windows.
    Game::AchievementToast& toast = BuildAchievementToast(hudCanvas.GetTransform());
    const GameWindows windows = BuildGameWindows(hudCanvas.GetTransform(), hud);
    BuildUpgradeWindows(windows, field);
    // The field's turrets are built before the windows so that they lie beneath them, so the
    // turret window can only receive them here.
    VeskoLibrary::UI::Require(windows.turrets).fields._turretsOnField = &turretsOnField;
    const SaveButtonParts save = BuildSaveButton(VeskoLibrary::UI::Require(hud.top).GetTransform());
    // Next comes first, then previous. Both handles have the same type, so swapping them would
    // still compile and would exchange the two arrows.
    gameLevel.fields = {hud.nextLevelButton, hud.previousLevelButton};
    AddKeyboardShortcuts(levelObject, hud, windows); // after the upgrade windows, whose multiplier it sets
    field.battle.AddComponent<Game::KeyboardTap>().fields = {&field.tapOnField, &levelInformation};
    BuildGameAudio();
    field.battle.AddComponent<Game::BattleSounds>().fields = {&field.tapOnField, &field.health,
                                                              &levelInformation};

    Game::BoosterActivator& boosterActivator = BuildBoosterActivator(hudCanvas.GetTransform());

    // Last, so that every other component of the scene has been created when the start-up runs.
    GameObject& gameObject = GameObject::Create(GameObjectName);
    auto& initializer = gameObject.AddComponent<Game::GameSceneInitializer>();
    // Filled by position, so a new entry must match the order of the initializer's fields. The
    // coin and grol displays share a type, and the compiler would not notice them swapped.
    initializer.fields = {&gameLevel,      &field.spawner,    &levelInformation, windows.turrets,
                          windows.modules, windows.catalysts, hud.coinsDisplay,  hud.grolsDisplay,
                          hud.gemsDisplay, save.button,       save.result,       windows.shop,
                          &rewardButton,   &boosterActivator, &field.tapOnField, &field.health,
                          &field.damageDealer, windows.returnWindow};
    // BuildGameWindows never sees the field or the level, so the return window's remaining links
    // are set here; its storage link is already in place.
    auto& away = VeskoLibrary::UI::Require(windows.returnWindow).away;
    away._damageDealer = &field.damageDealer;
    away._gameLevel = &gameLevel;
    away._levelInformation = &levelInformation;
    // The settings window's export and import buttons call it.
    gameObject.AddComponent<Game::SaveClipboard>().fields = {&initializer};
    // The relaunch window's buttons call it.
    auto& relauncher = gameObject.AddComponent<Game::Relauncher>();
    relauncher.fields = {&initializer};
    WireCareerWindows(windows.career, toast, initializer, relauncher);
}

} // namespace Idle::Content
