/*
 * Builds a canvas with a title strip and, under it, a window whose masked viewport scrolls a
 * column of generated rows. BuildListPreview lays out the screen, AddList makes the viewport with
 * its content, and AddRow fills that content from top to bottom. Each row carries a PreviewRow
 * that keeps handles to the row's button and level label and rewrites the label on each click. The
 * rows share no state, and their levels live only in their own components.
 */
#include "content/ListPreview.h"

#include "content/Widgets.h"

#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/LayoutGroup.h"
#include "engine/RectMask.h"
#include "engine/ScrollView.h"

#include <string>

namespace Idle::Content {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::RectTransform;
using Engine::TextAlignment;
using Engine::Transform;
using Engine::Vector2;

// Sizes in canvas units of the 1080 x 1920 reference.
constexpr float TitleHeight = 180;
constexpr float WindowMargin = 40;
constexpr float WindowBottom = 120;
constexpr float ViewportInset = 24;
constexpr float RowHeight = 150;
constexpr float IconSide = 110;
constexpr Vector2 ButtonSize{230, 100};

constexpr Color WindowColor{0.07f, 0.09f, 0.17f, 1};
constexpr Color RowColors[] = {{0.13f, 0.17f, 0.30f, 1}, {0.11f, 0.14f, 0.26f, 1}};
constexpr Color NameColor{0.92f, 0.95f, 1, 1};
constexpr Color LevelColor{0.62f, 0.78f, 1, 1};
const char* const Icons[] = {"Sprites/Coin.svg", "Sprites/Grol.svg", "Sprites/Gem.svg"};

// Raises its row's level with each click of the row's button.
class PreviewRow final : public Engine::Component {
public:
    struct Fields {
        Engine::Handle<Engine::Button> button;
        Engine::Handle<Engine::TextLabel> level;
        int value = 0;
    };
    Fields fields;

    // Runs again whenever the row is enabled: it renews the connection that OnDisable dropped and
    // shows the stored value, so levels raised earlier are kept.
    void OnEnable() override {
        if (fields.button) _click = fields.button->OnClick.Connect([this] { Show(fields.value + 1); });
        Show(fields.value);
    }
    void OnDisable() override {
        // A disabled row stops counting clicks; the handler uses this component, so it is detached
        // along with it.
        _click.Disconnect();
    }

private:
    void Show(int value) {
        // Stored even when there is no label, because the next click counts on from here: 6
        // becomes 7 and reads "Level 7".
        fields.value = value;
        if (fields.level) fields.level->SetText("Level " + std::to_string(value));
    }

    Engine::ScopedConnection _click;
};

// An interface object stretched over its parent with insets (left, bottom, right, top).
RectTransform& Stretched(GameObject& object, float left, float bottom, float right, float top) {
    RectTransform& rect = *object.GetRectTransform();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetOffsetMin({left, bottom});
    // The upper offset is measured from the parent's top right corner, so insets are negated to
    // point inwards: 24 becomes -24.
    rect.SetOffsetMax({-right, -top});
    return rect;
}

// The name and the level, one above the other, taking the room between the icon and the button.
Engine::TextLabel& AddTexts(Transform& row, const std::string& name, int number) {
    GameObject& texts = GameObject::CreateUi(name + " Texts", &row);
    // The height is 130, the row's 150 less the 10 above and 10 below that AddRow gives its layout
    // as padding.
    SetPreferred(texts, {0, RowHeight - 20}, 1);
    GameObject& title = GameObject::CreateUi(name + " Name", &texts.GetTransform());
    RectTransform& titleRect = Stretched(title, 0, 0, 0, 0);
    // Raising the lower anchor to the middle leaves the name the upper half, 65 of 130 units; the
    // level below gets the other half.
    titleRect.SetAnchorMin({0, 0.5f});
    AddLabel(title, 44, NameColor, TextAlignment::Left, "Turret " + std::to_string(number));
    GameObject& level = GameObject::CreateUi(name + " Level", &texts.GetTransform());
    Stretched(level, 0, 0, 0, 0).SetAnchorMax({1, 0.5f});
    // No text is given here, since PreviewRow writes it when the row is enabled.
    return AddLabel(level, 36, LevelColor, TextAlignment::Left);
}

void AddRow(Transform& content, int number) {
    const std::string name = "Row " + std::to_string(number);
    GameObject& row = GameObject::CreateUi(name, &content);
    // Neighbouring rows alternate in colour: row 1 takes the second entry, row 2 the first.
    AddImage(row, "", RowColors[number % 2], true);
    SetPreferred(row, {-1, RowHeight});
    auto& layout = row.AddComponent<Engine::HorizontalLayoutGroup>();
    layout.fields = {{24, 24, 10, 10}, 28, Engine::LayoutAlignment::Center, false};

    GameObject& icon = GameObject::CreateUi(name + " Icon", &row.GetTransform());
    // Rows count from 1 and the icons from 0, hence the subtraction: rows 1, 2 and 3 show coin,
    // grol and gem, and row 4 starts over with the coin.
    AddImage(icon, Icons[(number - 1) % 3], White, false);
    SetPreferred(icon, {IconSide, IconSide});
    Engine::TextLabel& level = AddTexts(row.GetTransform(), name, number);

    GameObject& buttonObject = GameObject::CreateUi(name + " Button", &row.GetTransform());
    AddImage(buttonObject, "Sprites/Button.svg", White, true);
    SetPreferred(buttonObject, ButtonSize);
    auto& button = buttonObject.AddComponent<Engine::Button>();
    GameObject& caption = GameObject::CreateUi(name + " Button Label", &buttonObject.GetTransform());
    Stretched(caption, 0, 0, 0, 0);
    AddLabel(caption, 36, White, TextAlignment::Center, "Upgrade");
    // Starting levels run from 0 to 6 and repeat: row 6 starts at 6, row 7 at 0 and row 8 at 1.
    // PreviewRow reads these fields in OnEnable, so they have to be set before that runs.
    row.AddComponent<PreviewRow>().fields = {&button, &level, number % 7};
}

void AddList(Transform& window) {
    GameObject& viewport = GameObject::CreateUi(ListViewportName, &window);
    Stretched(viewport, ViewportInset, ViewportInset, ViewportInset, ViewportInset);
    viewport.AddComponent<Engine::RectMask>();
    // Invisible, but presses between and beside the rows still drag the list.
    AddImage(viewport, "", {0, 0, 0, 0}, true);
    GameObject& content = GameObject::CreateUi(ListContentName, &viewport.GetTransform());
    RectTransform& rect = *content.GetRectTransform();
    // Anchors and pivot on the viewport's top edge make the content grow downwards, so the first
    // row stays at the top however many follow. The zero size delta makes it exactly as wide as
    // the viewport.
    rect.SetAnchorMin({0, 1});
    rect.SetAnchorMax({1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, 0});
    auto& layout = content.AddComponent<Engine::VerticalLayoutGroup>();
    layout.fields.spacing = 12;
    // 25 rows of 150 with 24 gaps of 12 come to 4038 units, while the viewport on a canvas 1920
    // high has 1920 - 180 - 120 - 48 = 1572, so the list overflows and has something to scroll.
    for (int i = 1; i <= ListPreviewRows; ++i) AddRow(content.GetTransform(), i);
    viewport.AddComponent<Engine::ScrollView>().fields.content = &rect;
}

} // namespace

void BuildListPreview(Engine::Scene& scene) {
    (void)scene; // objects join the scene being built
    auto& camera = GameObject::Create("Main Camera").AddComponent<Engine::Camera>();
    camera.GetTransform().SetPosition({0, 0, -10});
    camera.fields.background = {0.03f, 0.04f, 0.09f, 1};
    camera.fields.backgroundSprite = {"Sprites/Starfield.svg"};

    GameObject& canvas = GameObject::CreateUi("List Canvas");
    auto& component = canvas.AddComponent<Engine::Canvas>();
    component.fields.referenceResolution = {1080, 1920};

    GameObject& title = GameObject::CreateUi("List Title", &canvas.GetTransform());
    // Both vertical anchors end up on the canvas's top edge, so the title's height comes from the
    // offsets alone: from -180 up to 0.
    Stretched(title, 0, 0, 0, 0).SetAnchorMin({0, 1});
    title.GetRectTransform()->SetOffsetMin({0, -TitleHeight});
    AddLabel(title, 64, White, TextAlignment::Center, "Turrets");

    GameObject& window = GameObject::CreateUi("List Window", &canvas.GetTransform());
    // The top inset equals the title's height, so the window begins where the title strip ends.
    Stretched(window, WindowMargin, WindowBottom, WindowMargin, TitleHeight);
    AddImage(window, "", WindowColor, true);
    AddList(window.GetTransform());
}

Engine::SceneEntry ListPreviewEntry() {
    return {"List Preview", BuildListPreview};
}

} // namespace Idle::Content
