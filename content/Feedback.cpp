/*
 * Builds the layer of battle feedback over the HUD and connects it to the field, the level and the
 * HUD's own widgets. BuildFeedback creates one full-size area with an inactive holder for
 * templates, and the helpers then add the visuals and the components that drive them. Damage
 * numbers, payouts and turret shots go through pools, each given one template from that holder and
 * a parent for its items. The components that use the banner and the flash sit on the area's
 * object, so those two can be inactive while their components stay on an active one. The field and
 * the HUD must exist before any of this runs.
 */
#include "content/Feedback.h"

#include "content/BuilderNames.h"
#include "battle/PoolContainer.h"
#include "content/Widgets.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "ui/BossHealthBarLook.h"
#include "ui/FlyingLabel.h"
#include "ui/Reference.h"

#include <string>

namespace Idle::Content {
namespace {

using VeskoLibrary::Pooling::PoolContainer;
using VeskoLibrary::UI::Require;

constexpr Color DamageText{1, 0.93f, 0.55f, 1};
constexpr Color TurretDamageText{0.62f, 0.93f, 1, 1};
constexpr float TurretSide = 64; // 25 fit the ring without touching (TurretsOnField::Places)
constexpr float ShotSide = 30;
constexpr Color CoinText{1, 0.86f, 0.35f, 1};
constexpr Color GrolText{0.86f, 0.72f, 1, 1};
constexpr Color BannerText{1, 0.83f, 0.42f, 1};
// The alpha of 0 makes the overlay invisible at first, although it covers the whole area.
constexpr Color FlashColor{1, 0.96f, 0.85f, 0};
// Serves as the icon's side, as the height of the whole pop-up and as the base of the amount's
// indent, so all three change together.
constexpr float PopupIcon = 60;
constexpr float BannerHeight = 200;
constexpr float BossTagWidth = 110; // fits beside the health bar on the narrowest (9:20) screen
// Across the lower part of the field, clear above the reward button at every window shape.
constexpr float BannerBottom = RewardButtonY + RewardButtonHeight + 20;

// The place of a flying label: pivot in its middle, positioned from the area's lower-left corner.
Place Flying(Vector2 size) {
    // Both anchors share one corner, so the size given is the label's real size and does not
    // stretch with the area.
    return {{0, 0}, {0, 0}, {0.5f, 0.5f}, {}, size};
}

// The label is passed in separately because it may sit on a child, as in the payout pop-ups, while
// the group goes on the root and so covers icon and text together. The group lets raycasts
// through, so a label in flight does not swallow taps on the field.
GameUI::FlyingLabel& AddFlyingLabel(GameObject& object, Engine::TextLabel& label) {
    auto& group = object.AddComponent<Engine::CanvasGroup>();
    group.fields.blocksRaycasts = false;
    auto& flying = object.AddComponent<GameUI::FlyingLabel>();
    flying.fields = {&label, &group};
    return flying;
}

// The defaults serve the tap numbers; AddTurretsOnField passes its own name and colour to tell
// turret damage apart.
GameUI::FlyingLabel& AddDamageTemplate(Transform& templates, const std::string& name = "Damage Number",
                                       Color color = DamageText) {
    GameObject& object = UiObject(name, templates, Flying({360, 70}));
    Engine::TextLabel& label = AddLabel(object, 54, color, TextAlignment::Center);
    label.fields.font = BoldFont;
    return AddFlyingLabel(object, label);
}

// A pop-up of a kill's payout: the currency's icon and the amount beside it.
GameUI::FlyingLabel& AddPayoutTemplate(Transform& templates, const std::string& name, const std::string& icon,
                                       Color color) {
    GameObject& object = UiObject(name, templates, Flying({340, PopupIcon}));
    AddImage(UiObject(name + " Icon", object.GetTransform(),
                      {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {}, {PopupIcon, PopupIcon}}),
             icon, Engine::Color{1, 1, 1, 1}, false);
    // Stretches over the parent, less the icon and a gap of 10: the text starts at 70 and is 340 -
    // 70 = 270 wide.
    GameObject& text = UiObject(name + " Value", object.GetTransform(),
                                {{0, 0}, {1, 1}, {0, 0.5f}, {PopupIcon + 10, 0}, {-(PopupIcon + 10), 0}});
    Engine::TextLabel& label = AddLabel(text, 44, color, TextAlignment::Left);
    label.fields.font = BoldFont;
    return AddFlyingLabel(object, label);
}

// The pool component gets an object of its own, but its items are parented directly to the given
// area, so positions are measured there. The template is referred to and must stay alive as long
// as the pool does.
PoolContainer& AddPool(Transform& area, const std::string& name, GameUI::FlyingLabel& pooled, int initial) {
    auto& pool = UiObject(name, area, Fill()).AddComponent<PoolContainer>();
    pool.fields.templatePoolObject = &pooled;
    pool.fields.parentItems = &area;
    pool.fields.initialQuantityItems = initial;
    return pool;
}

void AddBossBanner(Transform& area, const FeedbackSources& sources) {
    GameObject& banner =
        UiObject(BossBannerName, area, {{0, 0}, {1, 0}, {0.5f, 0}, {0, BannerBottom}, {0, BannerHeight}});
    // The banner lies across the field, so its group has to let taps through.
    auto& group = banner.AddComponent<Engine::CanvasGroup>();
    group.fields.blocksRaycasts = false;
    AddImage(banner, "Sprites/BossBanner.svg", Engine::Color{1, 1, 1, 1}, false);
    Engine::TextLabel& label = AddLabel(UiObject("Boss Banner Text", banner.GetTransform(), Fill(30)), 76,
                                        BannerText, TextAlignment::Center);
    label.fields.font = BoldFont;
    // Placed on the area, not on the banner, because the banner is switched off below and a
    // component on it would be inactive too.
    auto& component = area.GetGameObject().AddComponent<GameUI::BossBanner>();
    component.fields.enemyHealth = &sources.field.health;
    component.fields.levelInformation = &sources.levelInformation;
    component.fields.gameLevel = &sources.gameLevel;
    component.fields.banner = &group;
    component.fields.label = &label;
    banner.SetActive(false);
}

// Needs the HUD's health frame, which Require insists on. The tag is anchored to the frame's left
// edge by its own right edge and moved out by 8, so it covers the stretch from 118 to 8 units left
// of the bar.
void AddBossBarLook(const FeedbackSources& sources) {
    Engine::Image& frame = Require(sources.hud.healthFrame);
    // Left of the bar, on its line: under it the tag would reach the enemy's band and the top turret
    // on a square screen.
    GameObject& tag =
        UiObject("Boss Tag", frame.GetTransform(), {{0, 0.5f}, {0, 0.5f}, {1, 0.5f}, {-8, 0}, {BossTagWidth, 52}});
    AddImage(tag, "Sprites/BossTag.svg", Engine::Color{1, 1, 1, 1}, false);
    Engine::TextLabel& text = AddLocalizedLabel(UiObject("Boss Tag Text", tag.GetTransform(), Fill(6)), 28,
                                                BannerText, TextAlignment::Center, "Boss_Tag");
    text.fields.font = BoldFont;
    tag.SetActive(false);
    // Sits on the frame, which stays active while the tag is hidden.
    auto& look = frame.GetGameObject().AddComponent<GameUI::BossHealthBarLook>();
    // Filled by position. Each ordinary sprite comes before its boss counterpart, the fills before
    // the frames; all four are written alike, so a swap would go unnoticed by the compiler.
    look.fields = {&sources.levelInformation,
                   &sources.field.health,
                   sources.hud.healthFill,
                   &frame,
                   &tag,
                   {"Sprites/HealthBarFill.svg"},
                   {"Sprites/HealthBarFillBoss.svg"},
                   {"Sprites/HealthBarFrame.svg"},
                   {"Sprites/HealthBarFrameBoss.svg"}};
}

void AddKillFeedback(Transform& area, const FeedbackSources& sources) {
    GameObject& flash = UiObject(KillFlashName, area, Fill());
    Engine::Image& image = AddImage(flash, "", FlashColor, false);
    // Starts switched off; the component that holds it is added to the area, which remains active.
    flash.SetActive(false);
    auto& feedback = area.GetGameObject().AddComponent<GameUI::KillFeedback>();
    feedback.fields.enemyHealth = &sources.field.health;
    feedback.fields.levelInformation = &sources.levelInformation;
    feedback.fields.camera = &sources.field.camera.GetTransform();
    feedback.fields.flash = &image;
}

// Reuses the flying label for a picture: the text handle stays empty and only the group is set, so
// FlyingLabel has to cope without a label.
GameUI::FlyingLabel& AddShotTemplate(Transform& templates) {
    GameObject& object = UiObject("Turret Shot", templates, Flying({ShotSide, ShotSide}));
    auto& group = object.AddComponent<Engine::CanvasGroup>();
    group.fields.blocksRaycasts = false;
    AddImage(object, "Sprites/TurretShot.svg", Engine::Color{1, 1, 1, 1}, false);
    auto& flying = object.AddComponent<GameUI::FlyingLabel>();
    flying.fields = {{}, &group};
    return flying;
}

// The bought turrets around the enemy: a zero-size ring at the enemy's centre, which lies at a
// fixed share of the screen's height whatever its size, since the camera shows a fixed height.
GameUI::TurretsOnField& AddTurretsOnField(Transform& area, Transform& templates, const FeedbackSources& sources) {
    const Engine::Camera& camera = sources.field.camera;
    const Transform& enemyParent = Require(sources.field.spawner.fields.parentEnemy);
    // Turns the enemy's height above the camera into a share of the screen, where twice the
    // orthographic size is the full visible height. An enemy 2 units above the camera with a size
    // of 8 gives 0.5 + 2 / 16 = 0.625, and one level with the camera gives 0.5.
    const float share = 0.5f + (enemyParent.Position().y - camera.GetTransform().Position().y) /
                                   (2 * camera.fields.orthographicSize);
    GameObject& ring = UiObject("Turrets On Field", area, {{0.5f, share}, {0.5f, share}, {0.5f, 0.5f}, {}, {}});
    GameObject& turret = UiObject("Field Turret", templates, Flying({TurretSide, TurretSide}));
    Engine::Image& look = AddImage(turret, "", Engine::Color{1, 1, 1, 1}, false);
    auto& component = area.GetGameObject().AddComponent<GameUI::TurretsOnField>();
    auto& f = component.fields;
    f.damageDealer = &sources.field.damageDealer;
    f.enemyHealth = &sources.field.health;
    f.turretTemplate = &look;
    f.ring = ring.GetRectTransform();
    // Shots are parented to the ring, so their positions count from the enemy's centre, while the
    // damage numbers below go under the whole area. The shot pool starts with an initial quantity
    // of 0.
    f.shotPool = &AddPool(ring.GetTransform(), "Turret Shots", AddShotTemplate(templates), 0);
    f.numberPool = &AddPool(area, "Turret Damage Numbers",
                            AddDamageTemplate(templates, "Turret Damage Number", TurretDamageText), 1);
    f.area = area.GetGameObject().GetRectTransform();
    f.ceiling = sources.hud.buttonRow;
    return component;
}

} // namespace

// Expects the enemy's parent, the health frame and both currency icons to be set, as each goes
// through Require. The turret component is returned so that the caller can go on working with it.
GameUI::TurretsOnField& BuildFeedback(Transform& hudCanvas, const FeedbackSources& sources) {
    GameObject& layer = UiObject(FeedbackLayerName, hudCanvas, Fill());
    Transform& area = layer.GetTransform();
    // Pooled labels are cloned from these and never come alive themselves.
    GameObject& templates = UiObject("Feedback Templates", area, Fill());
    // Switched off before the first template is added, because a template created under an active
    // parent could come alive in the meantime.
    templates.SetActive(false);

    AddKillFeedback(area, sources);
    GameUI::TurretsOnField& turrets = AddTurretsOnField(area, templates.GetTransform(), sources);
    AddBossBanner(area, sources);
    AddBossBarLook(sources);

    auto& numbers = layer.AddComponent<GameUI::DamageNumbers>();
    numbers.fields.tapOnField = &sources.field.tapOnField;
    numbers.fields.tapDamageDealer = &sources.field.tapDamageDealer;
    numbers.fields.enemyHealth = &sources.field.health;
    // Kept apart from the turrets' numbers because a pool has a single template, and the two kinds
    // differ in colour.
    numbers.fields.pool = &AddPool(area, "Damage Numbers", AddDamageTemplate(templates.GetTransform()), 8);
    numbers.fields.area = layer.GetRectTransform();
    numbers.fields.ceiling = sources.hud.buttonRow;

    // Coins and grols need a pool each, since the icon is built into the template.
    auto& popups = layer.AddComponent<GameUI::RewardPopups>();
    popups.fields.levelInformation = &sources.levelInformation;
    popups.fields.coinPool =
        &AddPool(area, "Coin Popups",
                 AddPayoutTemplate(templates.GetTransform(), "Coin Popup", "Sprites/Coin.svg", CoinText), 2);
    popups.fields.grolPool =
        &AddPool(area, "Grol Popups",
                 AddPayoutTemplate(templates.GetTransform(), "Grol Popup", "Sprites/Grol.svg", GrolText), 1);
    popups.fields.area = layer.GetRectTransform();
    popups.fields.ceiling = sources.hud.buttonRow;
    // The targets are icons in the HUD, outside this layer, so they must have been built already.
    popups.fields.coinTarget = Require(sources.hud.coinsIcon).GetGameObject().GetRectTransform();
    popups.fields.grolTarget = Require(sources.hud.grolsIcon).GetGameObject().GetRectTransform();
    return turrets;
}

} // namespace Idle::Content
