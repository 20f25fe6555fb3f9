#include "content/Hud.h"

#include "content/BuilderNames.h"
#include "ui/BossCountdown.h"

#include "content/Widgets.h"

#include "engine/Canvas.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "ui/ProgressBarScn.h"
#include "ui/Reference.h"
#include "ui/SafeAreaResolution.h"

#include <string>

namespace Idle::Content {
namespace {

// Sizes in canvas units of the 1080 x 1920 reference.
constexpr float TopHeight = 340;      // top bar, level, boss line and health, hanging from the top edge
constexpr float TopBarHeight = 140;   // the currency counters
constexpr float CurrencyIcon = 80;    // icon side
constexpr float CurrencyFont = 40;    // fits "99,999aa" beside the icon in a third of a 966-unit width
constexpr float LevelTop = 150;       // distance of the level row from the top edge
constexpr float LevelRowHeight = 100; // also the side of the arrow buttons
constexpr float LevelRowWidth = 520;
// The boss line right under the level row, and the health bar under it; on a square screen the
// health bar's foot is a few units above the enemy's band.
constexpr float BossLineTop = LevelTop + LevelRowHeight + 1;
constexpr float BossLineHeight = 26;
constexpr float BossLineWidth = 680; // clear of the settings button on a tall screen
constexpr float BossLineFont = 21;
constexpr float HealthTop = BossLineTop + BossLineHeight + 2; // distance of the health bar from the top edge
constexpr Vector2 HealthFrame{720, 60};
constexpr float HealthInset = 8;   // the track inside the frame, where the fill is drawn
constexpr float BottomMargin = 30; // the damage row's distance from the side edges
constexpr float BottomHeight = 120;
constexpr float SaveNoticeFont = 24;
constexpr float SaveNoticeSmallest = 15; // what two long notices shrink to on a narrow phone
// The latest two: three notices naming files do not fit at a readable size on a narrow phone.
constexpr int SaveNoticeLines = 2;

constexpr Color CoinText{1, 0.9f, 0.55f, 1};
constexpr Color GrolText{0.86f, 0.78f, 1, 1};
constexpr Color GemText{0.72f, 1, 0.86f, 1};
constexpr Color BottomBacking{0.02f, 0.03f, 0.08f, 0.55f};
constexpr Color NoticeText{1, 0.8f, 0.45f, 1};

// One third of the top bar: an icon and the balance beside it.
Engine::TextLabel& AddCurrency(Transform& bar, const std::string& name, int slot, const std::string& sprite,
                               Color textColor, Engine::Image*& iconImage) {
    const float left = static_cast<float>(slot) / 3;
    GameObject& cell = UiObject(name, bar, {{left, 0}, {left + 1.0f / 3, 1}, {0.5f, 0.5f}, {}, {}});
    GameObject& icon = UiObject(name + " Icon", cell.GetTransform(),
                                {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {12, 0}, {CurrencyIcon, CurrencyIcon}});
    iconImage = &AddImage(icon, sprite, White, false);
    // From just right of the icon to the cell's right edge, with small margins.
    GameObject& value = UiObject(name + " Value", cell.GetTransform(),
                                 {{0, 0}, {1, 1}, {0.5f, 0.5f}, {(100 - 6) / 2.0f, 0}, {-(100 + 6), -20}});
    return AddLabel(value, CurrencyFont, textColor, TextAlignment::Left);
}

struct LevelParts {
    Engine::Button* previous = nullptr;
    Engine::Button* next = nullptr;
    GameUI::GameLevelDisplay* display = nullptr;
};

Engine::Button& AddArrow(Transform& row, const std::string& name, const std::string& sprite, float side) {
    const Vector2 size{LevelRowHeight, LevelRowHeight};
    GameObject& arrow = UiObject(name, row, {{side, 0.5f}, {side, 0.5f}, {side, 0.5f}, {}, size});
    Engine::Image& image = AddImage(arrow, sprite, White, true);
    auto& button = arrow.AddComponent<Engine::Button>();
    arrow.AddComponent<ButtonStateTint>().fields = {&button, &image};
    return button;
}

LevelParts AddLevel(Transform& top, const HudSources& sources) {
    GameObject& row = UiObject(
        "Level", top, {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -LevelTop}, {LevelRowWidth, LevelRowHeight}});
    LevelParts parts;
    parts.previous = &AddArrow(row.GetTransform(), PreviousLevelButtonName, "Sprites/ArrowLeft.svg", 0);
    parts.next = &AddArrow(row.GetTransform(), NextLevelButtonName, "Sprites/ArrowRight.svg", 1);
    const float middle = LevelRowWidth - 2 * (LevelRowHeight + 20);
    GameObject& caption =
        UiObject("Level Caption", row.GetTransform(), {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {}, {middle, 30}});
    AddLocalizedLabel(caption, 24, Caption, TextAlignment::Center, "Hud_Level");
    GameObject& value =
        UiObject("Level Value", row.GetTransform(), {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {}, {middle, 68}});
    Engine::TextLabel& label = AddLabel(value, 56, White, TextAlignment::Center);
    parts.display = &value.AddComponent<GameUI::GameLevelDisplay>();
    parts.display->fields = {sources.gameLevel, &label};
    return parts;
}

GameUI::EnemyHealthDisplay& AddHealth(Transform& top, const HudSources& sources, Hud& hud) {
    GameObject& frame =
        UiObject("Enemy Health", top, {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -HealthTop}, HealthFrame});
    hud.healthFrame = &AddImage(frame, "Sprites/HealthBarFrame.svg", White, false);
    GameObject& fill = UiObject("Health Bar Fill", frame.GetTransform(),
                                {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-2 * HealthInset, -2 * HealthInset}});
    Engine::Image& fillImage = AddImage(fill, "Sprites/HealthBarFill.svg", White, false);
    hud.healthFill = &fillImage;
    // Drawn after the bar, so on top of it.
    GameObject& text = UiObject("Health Value", frame.GetTransform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}});
    Engine::TextLabel& label = AddLabel(text, 34, White, TextAlignment::Center);
    auto& bar = frame.AddComponent<GameUI::ProgressBarScn>();
    bar.fields = {&fillImage, true, 0.25f};
    auto& display = frame.AddComponent<GameUI::EnemyHealthDisplay>();
    display.fields = {sources.enemyHealth, &bar, &label};
    return display;
}

// One half of the bottom row: a short caption over a value.
Engine::TextLabel& AddStat(Transform& row, const std::string& name, const std::string& captionKey,
                           float left) {
    GameObject& cell = UiObject(name, row, {{left, 0}, {left + 0.5f, 1}, {0.5f, 0.5f}, {}, {-20, -12}});
    GameObject& captionObject =
        UiObject(name + " Caption", cell.GetTransform(), {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 38}});
    AddLocalizedLabel(captionObject, 28, Caption, TextAlignment::Center, captionKey);
    GameObject& value =
        UiObject(name + " Value", cell.GetTransform(), {{0, 0}, {1, 0}, {0.5f, 0}, {}, {0, 66}});
    return AddLabel(value, 46, White, TextAlignment::Center);
}

// What the save storage told the player, right of the reward button (never under it), wrapped and
// made smaller when long notices crowd; empty most of the time.
GameUI::SaveNoticeDisplay& AddSaveNotice(Transform& canvas) {
    GameObject& notice = UiObject(SaveNoticeName, canvas, BesideRewardButton());
    Engine::TextLabel& label = AddLabel(notice, SaveNoticeFont, NoticeText, TextAlignment::Center);
    label.fields.fitToRect = true;
    label.fields.minFontSize = SaveNoticeSmallest;
    auto& display = notice.AddComponent<GameUI::SaveNoticeDisplay>();
    display.fields._tmpValue = &label;
    display.fields.maxLines = SaveNoticeLines;
    return display;
}

} // namespace

void Hud::InitCurrencyDisplays(Idle::Game::GameInfo& gameInfo) const {
    using VeskoLibrary::UI::Require;
    Require(coinsDisplay).Init(gameInfo.Coins());
    Require(grolsDisplay).Init(gameInfo.Grols());
    Require(gemsDisplay).Init(gameInfo.Gems());
}

GameObject& CreateHudCanvas(int sortingOrder, const char* name) {
    GameObject& canvas = GameObject::CreateUi(name);
    auto& component = canvas.AddComponent<Engine::Canvas>();
    component.fields.referenceResolution = {1080, 1920};
    component.fields.matchWidthOrHeight = 0.5f;
    component.fields.sortingOrder = sortingOrder;
    return canvas;
}

Hud BuildHud(Transform& canvas, const HudSources& sources) {
    Hud hud;
    // The safe-area fit lowers this container's top edge; everything in it hangs from that edge.
    GameObject& top = UiObject(HudTopName, canvas, {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, TopHeight}});
    top.AddComponent<VeskoLibrary::Common::SafeAreaResolution>();
    hud.top = &top;

    GameObject& bar =
        UiObject("Top Bar", top.GetTransform(), {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, TopBarHeight}});
    AddImage(bar, "Sprites/TopBarBackground.svg", White, true); // presses on the bar never reach the field
    const struct {
        const char* name;
        const char* sprite;
        Color color;
    } currencies[] = {{"Coins", "Sprites/Coin.svg", CoinText},
                      {"Grols", "Sprites/Grol.svg", GrolText},
                      {"Gems", "Sprites/Gem.svg", GemText}};
    Engine::TextLabel* values[3] = {};
    Engine::Image* icons[3] = {};
    for (int slot = 0; slot < 3; ++slot) {
        const auto& c = currencies[slot];
        values[slot] = &AddCurrency(bar.GetTransform(), c.name, slot, c.sprite, c.color, icons[slot]);
    }
    hud.coinsIcon = icons[0];
    hud.grolsIcon = icons[1];
    auto& coins = values[0]->GetGameObject().AddComponent<GameUI::CurrencyScnDisplay>();
    coins.fields._tmpValue = values[0];
    auto& grols = values[1]->GetGameObject().AddComponent<GameUI::CurrencyScnDisplay>();
    grols.fields._tmpValue = values[1];
    auto& gems = values[2]->GetGameObject().AddComponent<GameUI::CurrencyDisplay>();
    gems.fields._tmpValue = values[2];
    hud.coinsDisplay = &coins;
    hud.grolsDisplay = &grols;
    hud.gemsDisplay = &gems;

    // Nothing drawn: the band that the save button, the level row and the settings button share,
    // which the flying labels keep clear of.
    GameObject& buttons = UiObject(
        "Top Buttons", top.GetTransform(), {{0, 1}, {1, 1}, {0.5f, 1}, {0, -LevelTop}, {0, LevelRowHeight}});
    hud.buttonRow = buttons.GetRectTransform();

    const LevelParts level = AddLevel(top.GetTransform(), sources);
    hud.previousLevelButton = level.previous;
    hud.nextLevelButton = level.next;
    hud.levelDisplay = level.display;
    hud.enemyHealthDisplay = &AddHealth(top.GetTransform(), sources, hud);
    // Under the level, above the health bar.
    GameObject& countdown =
        UiObject(BossCountdownName, top.GetTransform(),
                 {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -BossLineTop}, {BossLineWidth, BossLineHeight}});
    auto& bossCountdown = countdown.AddComponent<GameUI::BossCountdown>();
    bossCountdown.fields = {sources.gameLevel,
                            &AddLabel(countdown, BossLineFont, NoticeText, TextAlignment::Center)};

    GameObject& bottom =
        UiObject(HudBottomName, canvas,
                 {{0, 0}, {1, 0}, {0.5f, 0}, {0, HudBottomY}, {-2 * BottomMargin, BottomHeight}});
    AddImage(bottom, "", BottomBacking, false);
    Engine::TextLabel& dps = AddStat(bottom.GetTransform(), "DPS", "Hud_Dps", 0);
    Engine::TextLabel& tap = AddStat(bottom.GetTransform(), "Tap", "Hud_Tap", 0.5f);
    auto& damage = dps.GetGameObject().AddComponent<GameUI::DamageDealerDisplay>();
    damage.fields = {sources.damageDealer, &dps};
    auto& tapDamage = tap.GetGameObject().AddComponent<GameUI::TapDamageDealerDisplay>();
    tapDamage.fields = {sources.tapDamageDealer, &tap};
    hud.bottom = &bottom;
    hud.damageDisplay = &damage;
    hud.tapDamageDisplay = &tapDamage;
    hud.saveNoticeDisplay = &AddSaveNotice(canvas);
    return hud;
}

void ButtonStateTint::Apply() {
    Engine::Button* button = fields.button.Get();
    Engine::Image* image = fields.image.Get();
    if (!button || !image) return;
    image->SetColor(button->Interactable() ? fields.interactableColor : fields.disabledColor);
}

void ButtonStateTint::OnCloned(const Engine::CloneMap& map) {
    map.Remap(fields.button);
    map.Remap(fields.image);
}

void ToggleButtonMark::Apply() {
    auto* bar = fields.bar.Get();
    Engine::Image* image = fields.image.Get();
    if (!bar || !image) return;
    const bool open = bar->ActiveWindow() && bar->ActiveWindow() == fields.window.Get();
    image->SetSprite(open ? fields.open : fields.closed);
}

void ToggleButtonMark::OnCloned(const Engine::CloneMap& map) {
    map.Remap(fields.bar);
    map.Remap(fields.window);
    map.Remap(fields.image);
}

} // namespace Idle::Content
