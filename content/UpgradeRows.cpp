/*
 * Builds the rows of the turret, module and catalyst lists from shared pieces: a plate, an icon,
 * lines of text and coloured buttons. The turret and module functions each return the component of
 * a finished, inactive template row, with its fields pointing at the parts just made. A catalyst
 * row takes two calls: one makes the plate, the other fills it and hands back the fields for the
 * caller to store. Text widths are worked out from the button sizes, so a change to a button moves
 * the end of the text too.
 */
#include "content/UpgradeRows.h"

#include "content/BuilderNames.h"
#include "content/Widgets.h"
#include "core/Enums.h"
#include "engine/Button.h"
#include "services/LocalizationTmp.h"
#include "ui/Reference.h"
#include "ui/SwitchButtonColorActivity.h"

namespace Idle::Content {
namespace {

using VeskoLibrary::UI::SwitchButtonColorActivity;

// Sizes in canvas units of the 1080 x 1920 reference.
constexpr float RowHeight = 188;
// The last catalyst line ends 144 + 44 = 188 below the top, which is the whole height of the other
// rows; 210 leaves 22 under it.
constexpr float CatalystRowHeight = 210;
constexpr float IconSide = 150;
// The icon frame ends at 22 + 150 = 172, so the text starts 24 after it.
constexpr float TextLeft = 196; // where names and figures begin
constexpr float NameFont = 40;
constexpr float FigureFont = 32;
constexpr Vector2 PriceButton{290, 124};
constexpr Vector2 FitButton{230, 116};
constexpr Vector2 RemoveButton{200, 116};
// Buttons stand ButtonGap + 6 = 22 from the row's right edge, the same distance as the icon from
// the left one.
constexpr float ButtonGap = 16;

constexpr Color ListBacking{0.03f, 0.05f, 0.14f, 0.8f};
constexpr Color Affordable{0.36f, 0.86f, 0.46f, 1};
constexpr Color Unaffordable{0.42f, 0.45f, 0.56f, 1};
constexpr Color RemoveColor{0.96f, 0.55f, 0.38f, 1};
constexpr Color PriceText{0.08f, 0.1f, 0.2f, 1};
constexpr Color LevelText{0.85f, 0.88f, 1, 1};
constexpr Color BoostText{0.55f, 1, 0.66f, 1};

// Long names and prices shrink to their rectangle rather than wrap.
Engine::TextLabel& OneLine(Engine::TextLabel& label) {
    label.fields.wrap = false;
    label.fields.fitToRect = true;
    return label;
}

// Anchored across the parent's top edge with a width delta of 0, so the row takes the parent's
// full width and its height extends downwards.
GameObject& AddRowPlate(Transform& parent, const std::string& name, float height) {
    GameObject& row = UiObject(name, parent, {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, height}});
    AddImage(row, "Sprites/RowBackground.svg", White, false); // presses between buttons still scroll
    return row;
}

// Returns the inner picture, not the frame, because the callers keep it as the row's _icon. The
// inset of 14 on each side leaves 122 of the frame's 150.
Engine::Image& AddIcon(GameObject& row) {
    GameObject& frame = UiObject("Icon Frame", row.GetTransform(),
                                 {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {22, 0}, {IconSide, IconSide}});
    AddImage(frame, "Sprites/IconFrame.svg", White, false);
    return AddImage(UiObject("Icon", frame.GetTransform(), Fill(14)), "", White, false);
}

// A line of text beside the icon, `top` below the row's top edge, as wide as `right` leaves.
Engine::TextLabel& AddLine(GameObject& row, const std::string& name, float top, float height, float right,
                           float font, Color color) {
    // The pivot is the upper left corner and y points up, hence -top. With right = 322, a row 900
    // wide gives a line of 900 - 196 - 322 = 382, from 196 to 578.
    GameObject& object = UiObject(name, row.GetTransform(),
                                  {{0, 1}, {1, 1}, {0, 1}, {TextLeft, -top}, {-(TextLeft + right), height}});
    return OneLine(AddLabel(object, font, color, TextAlignment::Left));
}

// The name label; the row's Init sets the key of its own turret or catalyst over `key`.
GameSpace::LocalizationTmp& AddName(GameObject& row, float right, const std::string& key) {
    Engine::TextLabel& label = AddLine(row, "Name", 18, 56, right, NameFont, White);
    label.fields.font = BoldFont;
    // Added after the label on the same object, since the binder looks for its label when it is
    // created.
    auto& name = label.GetGameObject().AddComponent<GameSpace::LocalizationTmp>();
    name.fields._keyLocalization = key;
    return name;
}

// A button at the right of the row, `right` from its edge, with a colour switch on its plate.
SwitchButtonColorActivity& AddSwitchButton(GameObject& row, const std::string& name, Vector2 size,
                                           float right, Color active) {
    // The switch's state, the plate's colour and the button's interactable flag start out agreeing
    // on "off"; change one and the others must follow, or the button looks different from how it
    // acts. The inactive colour is Unaffordable for every button, the Remove one included.
    GameObject& object =
        UiObject(name, row.GetTransform(), {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-right, 0}, size});
    Engine::Image& plate = AddImage(object, "Sprites/Button.svg", Unaffordable, true);
    auto& button = object.AddComponent<Engine::Button>();
    button.fields.interactable = false;
    auto& sw = object.AddComponent<SwitchButtonColorActivity>();
    sw.fields = {false, &plate, active, Unaffordable, &button};
    return sw;
}

// A price button: the currency's icon and the price beside it.
Engine::TextLabel& AddPrice(SwitchButtonColorActivity& sw, const std::string& currencySprite) {
    Transform& button = sw.GetTransform();
    AddImage(UiObject("Currency", button, {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {18, 2}, {60, 60}}),
             currencySprite, White, false);
    // The currency icon covers 18 to 78. Shifted by 38 and narrowed by 96, the price runs from 86
    // to 10 before the right edge: 194 wide on the 290 button, 134 on the 230 one.
    Engine::TextLabel& price =
        OneLine(AddLabel(UiObject("Price", button, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {38, 2}, {-96, -20}}), 42,
                         PriceText, TextAlignment::Center));
    price.fields.font = BoldFont;
    return price;
}

} // namespace

// Climbs from the rows to their viewport and on to the viewport's parent, which it returns as the
// place for whatever goes above the list. The anchors are left as they are, so the new size is
// right only for a viewport stretched over its parent: there the bottom edge stays and the top
// comes down by `top`, for example from 1200 high to 1100 with a top of 100.
Transform& MakeRoomAboveList(Transform& rows, float top) {
    GameObject& viewport =
        VeskoLibrary::UI::Require(Engine::Handle<GameObject>(rows.GetGameObject().Parent()));
    Engine::RectTransform& rect = *viewport.GetRectTransform();
    rect.SetPivot({0.5f, 0});
    rect.SetAnchoredPosition({});
    rect.SetSizeDelta({0, -top});
    // The dark fill keeps the display behind the translucent panel from showing through.
    if (auto* backing = viewport.GetComponent<Engine::Image>()) backing->SetColor(ListBacking);
    return VeskoLibrary::UI::Require(Engine::Handle<GameObject>(viewport.Parent())).GetTransform();
}

Game::UI::ItemArmament& AddArmamentRowTemplate(Transform& content) {
    GameObject& row = AddRowPlate(content, "Turret Row Template", RowHeight);
    auto& item = row.AddComponent<Game::UI::ItemArmament>();
    auto& f = item.fields;
    f._icon = &AddIcon(row);
    // 290 + 32 = 322, while the button's left edge lies 22 + 290 = 312 from the row's right edge,
    // so the text stops 10 short of it.
    const float right = PriceButton.x + 2 * ButtonGap;
    f._localizationNameWeapon = &AddName(row, right, "Armament_Turret1");
    f._tmpDamage = &AddLine(row, "Damage", 78, 46, right, FigureFont, RowCaption);
    f._tmpLevel = &AddLine(row, "Level", 126, 42, right, FigureFont - 2, LevelText);
    // Shares the level's rectangle, 126 to 168 below the top; only the alignment keeps the two
    // apart, the level at the left and the gain at the right.
    Engine::TextLabel& gain = AddLine(row, "Gain", 126, 42, right, FigureFont, BoostText);
    gain.fields.alignment = TextAlignment::Right;
    gain.fields.font = BoldFont;
    f._tmpGain = &gain;
    f._switchColorButtonUpgrade = &AddSwitchButton(row, "Upgrade", PriceButton, ButtonGap + 6, Affordable);
    // The price and the star below hang from the button through this field, so it has to be set
    // first.
    f._tmpPriceUpgrade = &AddPrice(*f._switchColorButtonUpgrade.Get(), "Sprites/Coin.svg");
    // The best damage per coin: a star at the button's upper right corner.
    GameObject& best = UiObject("Best", f._switchColorButtonUpgrade.Get()->GetTransform(),
                                {{1, 1}, {1, 1}, {0.5f, 0.5f}, {-10, -8}, {48, 48}});
    AddImage(best, "Sprites/BestMark.svg", White, false);
    best.SetActive(false);
    f._bestMark = &best;
    // Hidden once complete, so that the template does not show as a row of its own.
    row.SetActive(false);
    return item;
}

Game::UI::ItemModule& AddModuleRowTemplate(Transform& content) {
    GameObject& row = AddRowPlate(content, "Module Row Template", RowHeight);
    auto& item = row.AddComponent<Game::UI::ItemModule>();
    auto& f = item.fields;
    f._icon = &AddIcon(row);
    // 230 + 200 + 48 = 478. From the right edge, Remove covers 22 to 222 and Fit 238 to 468, which
    // leaves 16 between the buttons and 10 before the text.
    const float right = FitButton.x + RemoveButton.x + 3 * ButtonGap;
    f._localizationNameWeapon = &AddName(row, right, "Armament_Turret1");
    f._tmpDamage = &AddLine(row, "Bonus", 78, 46, right, FigureFont, RowCaption);
    Engine::TextLabel& count = AddLine(row, "Count", 124, 46, right, FigureFont + 4, BoostText);
    count.fields.font = BoldFont;
    f._tmpCount = &count;
    // The module row reuses the turret row's field names: the "sell" switch is the Remove button,
    // the "upgrade" switch is Fit with its price in grols, and _tmpDamage holds the bonus line.
    f._switchColorButtonSell = &AddSwitchButton(row, "Remove", RemoveButton, ButtonGap + 6, RemoveColor);
    Engine::TextLabel& remove = AddLocalizedLabel(
        UiObject("Remove Caption", f._switchColorButtonSell.Get()->GetTransform(), Fill(12)), 36, PriceText,
        TextAlignment::Center, "Row_Remove");
    remove.fields.font = BoldFont;
    f._switchColorButtonUpgrade =
        &AddSwitchButton(row, "Fit", FitButton, 2 * ButtonGap + 6 + RemoveButton.x, Affordable);
    f._tmpPriceUpgrade = &AddPrice(*f._switchColorButtonUpgrade.Get(), "Sprites/Grol.svg");
    row.SetActive(false);
    return item;
}

GameObject& CatalystRowObject(Transform& list, CatalystType type) {
    return AddRowPlate(list, std::string(Enums::NameOf(type)) + " Row", CatalystRowHeight);
}

// Adds the parts to a plate from CatalystRowObject, which must have been made for the same type,
// as the type also picks the name's key. The row stays active, unlike the templates, and nothing
// here attaches the returned fields to a component.
Game::UI::ItemCatalystFields BuildCatalystRow(GameObject& row, CatalystType type) {
    Game::UI::ItemCatalystFields f;
    f._icon = &AddIcon(row);
    const float right = PriceButton.x + 2 * ButtonGap;
    f._localizationName = &AddName(row, right, "Catalyst_" + std::string(Enums::NameOf(type)));
    Engine::TextLabel& boost = AddLine(row, "Boost", 80, 60, right, 48, BoostText);
    boost.fields.font = BoldFont;
    f._tmpBoost = &boost;
    f._tmpLevel = &AddLine(row, "Level", 144, 44, right, FigureFont, LevelText);
    f._switchColorButtonUpgrade = &AddSwitchButton(row, "Upgrade", PriceButton, ButtonGap + 6, Affordable);
    f._tmpPriceUpgrade = &AddPrice(*f._switchColorButtonUpgrade.Get(), "Sprites/Grol.svg");
    return f;
}

} // namespace Idle::Content
