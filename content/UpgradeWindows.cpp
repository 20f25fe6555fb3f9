/*
 * Fills the turret, module and catalyst windows with their fixed parts and stores in each window's
 * fields the references it needs. Each builder first makes its list shorter, then lays its header
 * out in the content area that MakeRoomAboveList returns, so the height asked for there and the
 * header's sizes must be changed together. The turret and module windows get an inactive row
 * template and a parent for rows, while the four catalyst rows are created here directly. The
 * windows and their row lists have to exist before BuildUpgradeWindows runs.
 */
#include "content/UpgradeWindows.h"

#include "content/UpgradeRows.h"
#include "content/Widgets.h"
#include "engine/Button.h"
#include "ui/Reference.h"
#include "upgrades/DamageItemCatalyst.h"
#include "upgrades/MinerItemCatalyst.h"
#include "upgrades/ModulesDisplay.h"
#include "upgrades/Multiplier.h"
#include "upgrades/MultiplierDisplay.h"

namespace Idle::Content {
namespace {

using Engine::GameObject;
using Engine::TextAlignment;
using Engine::Transform;
using VeskoLibrary::UI::Require;
namespace GameUI = Idle::Game::UI;

// Sizes in canvas units of the 1080 x 1920 reference.
constexpr float HeaderHeight = 110;
// Used twice in the module and catalyst builders: as the height of the hint line and as part of
// the space kept above the list.
constexpr float HintHeight = 56;
// The caption beside the button is placed from this width too, so a wider button pushes the
// caption to the left.
constexpr Engine::Vector2 MultiplierButton{240, 96};

// The bar above the turret list: the caption "Buy" and the button that steps the quantity.
GameUI::Multiplier& AddMultiplier(Transform& content) {
    // Stretched between the top corners of the content area: a width of 0 means as wide as the
    // parent, and the pivot at the top makes the 110 units hang down from the edge.
    GameObject& bar = UiObject("Multiplier Bar", content, {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, HeaderHeight}});
    // The caption runs from 10 units off the bar's left edge to 290 units short of its right edge
    // (shifted by -140, narrowed by 300). The button covers the strip from 250 to 10 units off the
    // right edge, which leaves a gap of 40.
    AddLocalizedLabel(
        UiObject(
            "Multiplier Caption", bar.GetTransform(),
            {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-MultiplierButton.x / 2 - 20, 0}, {-MultiplierButton.x - 60, 0}}),
        40, RowCaption, TextAlignment::Right, "Turrets_Multiplier");
    GameObject& object = UiObject(MultiplierButtonName, bar.GetTransform(),
                                  {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-10, 0}, MultiplierButton});
    // This image takes the presses for the button; the value label above it lets them through.
    AddImage(object, "Sprites/ButtonNormal.svg", White, true);
    auto& button = object.AddComponent<Engine::Button>();
    Engine::TextLabel& value = AddLabel(UiObject("Multiplier Value", object.GetTransform(), Fill(8)), 48,
                                        White, TextAlignment::Center);
    value.fields.font = BoldFont;
    auto& multiplier = bar.AddComponent<GameUI::Multiplier>();
    multiplier.fields._nextMultiplierButton = &button;
    // The display sits on the button while the multiplier sits on the bar, so it is given both the
    // multiplier to read and the label to write.
    object.AddComponent<GameUI::MultiplierDisplay>().fields = {&multiplier, &value};
    return multiplier;
}

// A line of hint text under a header.
void AddHint(Transform& content, const std::string& name, const std::string& key, float top) {
    // The line begins `top` units below the content's upper edge and stays 10 units clear of each
    // side.
    AddLocalizedLabel(UiObject(name, content, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -top}, {-20, HintHeight}}), 32,
                      RowCaption, TextAlignment::Center, key);
}

// The module counter, "Module slots  3/25", across the top of the module window.
GameUI::ModulesDisplay& AddModulesCounter(Transform& content) {
    GameObject& bar =
        UiObject(ModulesCounterName, content, {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, HeaderHeight - 30}});
    // Caption and value each take one half of the bar and are pushed 12 units away from its
    // middle, so the texts meet there with a gap of 24 whatever the bar's width.
    AddLocalizedLabel(
        UiObject("Modules Caption", bar.GetTransform(), {{0, 0}, {0.5f, 1}, {1, 0.5f}, {-12, 0}, {}}), 40,
        RowCaption, TextAlignment::Right, "Modules_Space");
    GameObject& value =
        UiObject("Modules Value", bar.GetTransform(), {{0.5f, 0}, {1, 1}, {0, 0.5f}, {12, 0}, {}});
    Engine::TextLabel& label = AddLabel(value, 44, White, TextAlignment::Left);
    label.fields.font = BoldFont;
    auto& display = bar.AddComponent<GameUI::ModulesDisplay>();
    display.fields._tmpValue = &label;
    return display;
}

// The template goes into the content area and not into the list, so it is not among the list's
// rows.
void BuildTurrets(GameUI::ArmamentWindow& window, Transform& list, const BattleField& field) {
    Transform& content = MakeRoomAboveList(list, HeaderHeight);
    GameUI::Multiplier& multiplier = AddMultiplier(content);
    window.fields._multiplier = &multiplier;
    window.fields._damageDealer = &field.damageDealer;
    window.fields._templateItemArmament = &AddArmamentRowTemplate(content);
    window.fields._parentItemsArmament = &list;
}

void BuildModules(GameUI::ModulesWindow& window, Transform& list) {
    // 146 units in all: 80 for the counter, 56 for the hint and 10 of space before the list.
    Transform& content = MakeRoomAboveList(list, HeaderHeight - 30 + HintHeight + 10);
    window.fields._modulesDisplay = &AddModulesCounter(content);
    // Starts at 80, exactly where the counter bar ends.
    AddHint(content, "Modules Hint", "Modules_Hint", HeaderHeight - 30);
    // Over the empty list until a turret is bought.
    GameObject& noTurret = UiObject(ModulesNoTurretName, content,
                                    {{0, 1}, {1, 1}, {0.5f, 1}, {0, -(HeaderHeight + HintHeight + 60)}, {-40, 60}});
    // The text's rectangle starts 226 units down (110 + 56 + 60), which is 80 below the upper edge
    // of the list at 146.
    AddLocalizedLabel(noTurret, 36, White, TextAlignment::Center, "Modules_NoTurret");
    window.fields._noTurret = &noTurret;
    window.fields._templateItemModule = &AddModuleRowTemplate(content);
    window.fields._parentItems = &list;
}

void BuildCatalysts(GameUI::CatalystsWindow& window, Transform& list, const BattleField& field) {
    // The hint covers 10 to 66 and the list starts at 86, so 20 units stay free between them.
    AddHint(MakeRoomAboveList(list, HintHeight + 30), "Catalysts Hint", "Catalysts_Hint", 10);
    auto& tap = AddCatalystRow<GameUI::TapDamageItemCatalyst>(list, CatalystType::TapDamage);
    tap.fields._target = &field.tapDamageDealer;
    auto& main = AddCatalystRow<GameUI::DamageItemCatalyst>(list, CatalystType::MainDamage);
    main.fields._target = &field.damageDealer;
    auto& coins = AddCatalystRow<GameUI::MinerItemCatalyst>(list, CatalystType::CoinMiner);
    // Both miner rows use the same class; the catalyst type and this base percentage are what set
    // them apart.
    coins.fields._basePercent = Game::OfflineShares::BaseCoinPercent;
    auto& grols = AddCatalystRow<GameUI::MinerItemCatalyst>(list, CatalystType::GrolMiner);
    grols.fields._basePercent = Game::OfflineShares::BaseGrolPercent;
    // Hands the window its rows, so a row added above has to be added here as well.
    window.fields._listCatalysts = {&tap, &main, &coins, &grols};
}

} // namespace

// The three builders share no state and can run in any order.
void BuildUpgradeWindows(const GameWindows& windows, const BattleField& field) {
    BuildTurrets(Require(windows.turrets), Require(windows.turretRows), field);
    BuildModules(Require(windows.modules), Require(windows.moduleRows));
    BuildCatalysts(Require(windows.catalysts), Require(windows.catalystRows), field);
}

} // namespace Idle::Content
