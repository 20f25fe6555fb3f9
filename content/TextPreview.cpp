/*
 * Fills one canvas with a fixed table of text samples, so that wrapping, shrinking and alignment
 * can be compared in English and Russian. The scene builder makes the camera and the canvas, then
 * walks the table; each entry becomes a dark panel with a label inside it. The table's coordinates
 * and the canvas's reference resolution share one unit, so they have to change together.
 */
#include "content/TextPreview.h"

#include "content/PreviewCamera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"

#include <string>

namespace Idle::Content {
namespace {

using Engine::GameObject;
using Engine::TextAlignment;

const char* const EnglishLong =
    "Turrets fire on their own every second. Upgrade them with coins to deal more "
    "damage, and buy catalysts with grols to boost every tap you make.";
const char* const RussianLong =
    "Турели стреляют сами каждую секунду. Улучшайте их за монеты, чтобы наносить "
    "больше урона, и покупайте катализаторы за гролы, чтобы усилить каждое касание.";

// One panel's place (canvas units from the lower left, on a 1080 x 1920 canvas) and its label.
struct Sample {
    float x, y, width, height;
    const char* text;
    float fontSize;
    float minFontSize; // 0: no fitting
    bool wrap;
    TextAlignment alignment;
};

// Rows run from the top down. Paired panels leave 40 at the sides and 20 between them: the left
// one spans 40 to 530, the right one 550 to 1040 of the 1080. The order here also gives the
// numbers in the object names.
const Sample Samples[] = {
    {40, 1500, 1000, 340, EnglishLong, 52, 0, true, TextAlignment::TopLeft},
    {40, 1100, 1000, 360, RussianLong, 52, 0, true, TextAlignment::TopLeft},
    {40, 800, 490, 260, EnglishLong, 60, 20, true, TextAlignment::Center},
    {550, 800, 490, 260, RussianLong, 60, 20, true, TextAlignment::Center},
    {40, 560, 1000, 200, RussianLong, 56, 44, true, TextAlignment::Left},
    {40, 380, 490, 120, "Upgrade all turrets", 60, 24, false, TextAlignment::Center},
    {550, 380, 490, 120, "Улучшить все турели", 60, 24, false, TextAlignment::Center},
    {40, 200, 1000, 120, "Самоцветы покупают ускорители монет на два часа", 60, 44, false,
     TextAlignment::Center},
};

// Anchors and pivot all sit at the lower left, so the sample's x and y place the panel's own lower
// left corner.
GameObject& Panel(GameObject& canvas, int index, const Sample& sample) {
    GameObject& panel = GameObject::CreateUi("Text Panel " + std::to_string(index), &canvas.GetTransform());
    Engine::RectTransform& rect = *panel.GetRectTransform();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition({sample.x, sample.y});
    rect.SetSizeDelta({sample.width, sample.height});
    auto& back = panel.AddComponent<Engine::Image>();
    back.fields.color = {0.12f, 0.15f, 0.26f, 1};
    back.fields.raycastTarget = false;
    return panel;
}

void AddSample(GameObject& canvas, int index, const Sample& sample) {
    GameObject& panel = Panel(canvas, index, sample);
    GameObject& text = GameObject::CreateUi("Text " + std::to_string(index), &panel.GetTransform());
    Engine::RectTransform& rect = *text.GetRectTransform();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    // The anchors span the panel, so the delta is taken off its size: a 490 x 260 panel leaves 466
    // x 236 for the text.
    rect.SetSizeDelta({-24, -24}); // a margin inside the panel
    auto& label = text.AddComponent<Engine::TextLabel>();
    label.fields.text = sample.text;
    label.fields.fontSize = sample.fontSize;
    label.fields.color = {0.95f, 0.95f, 1, 1};
    label.fields.alignment = sample.alignment;
    label.fields.raycastTarget = false;
    label.fields.wrap = sample.wrap;
    // A smallest size of 0 turns fitting off and leaves the label's own minimum untouched; with 60
    // and 20 the text may shrink from 60 to 20.
    label.fields.fitToRect = sample.minFontSize > 0;
    if (sample.minFontSize > 0) label.fields.minFontSize = sample.minFontSize;
}

} // namespace

void BuildTextPreview(Engine::Scene& scene) {
    (void)scene; // objects join the scene being built
    CreatePreviewCamera();
    GameObject& canvas = GameObject::CreateUi("Text Canvas");
    auto& component = canvas.AddComponent<Engine::Canvas>();
    component.fields.referenceResolution = {1080, 1920};
    component.fields.matchWidthOrHeight = 0.5f;
    // Names count from 1, so the eight samples become "Text Panel 1" to "Text Panel 8".
    int index = 1;
    for (const Sample& sample : Samples) AddSample(canvas, index++, sample);
}

Engine::SceneEntry TextPreviewEntry() {
    return {"Text Preview", BuildTextPreview};
}

} // namespace Idle::Content
