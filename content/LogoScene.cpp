/*
 * Builds the logo screen's camera, canvas, centred picture and status line, then passes the image
 * and the label to the Logo component together with the fade time and the game scene's index. The
 * status label is left without text here.
 */
#include "content/LogoScene.h"

#include "content/Hud.h"
#include "content/Scenes.h"
#include "content/Widgets.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "ui/Logo.h"

namespace Idle::Content {

namespace {
constexpr Engine::Vector2 LogoSize{900, 900}; // canvas units of the 1080 x 1920 reference
constexpr float StatusBelow = 90;             // the status line's distance below the picture
} // namespace

void BuildLogoScene(Engine::Scene& scene) {
    (void)scene; // objects join the scene being built
    using Engine::GameObject;
    auto& camera = GameObject::Create("Main Camera").AddComponent<Engine::Camera>();
    camera.fields.background = {0.01f, 0.015f, 0.045f, 1};
    camera.fields.backgroundSprite = {"Sprites/Starfield.svg"};

    GameObject& canvas = CreateHudCanvas(0, "Logo Canvas");
    GameObject& picture = UiObject(LogoObjectName, canvas.GetTransform(),
                                   {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 120}, LogoSize});
    Engine::Image& image = AddImage(picture, "Sprites/Logo.svg", White, false);
    // The pivot is on the line's top edge, so y places that edge: 120 - 450 - 90 = -420, which is
    // 90 below the picture's lower edge at -330.
    GameObject& status =
        UiObject(LogoStatusName, canvas.GetTransform(),
                 {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 1}, {0, 120 - LogoSize.y / 2 - StatusBelow}, {900, 60}});
    Engine::TextLabel& label = AddLabel(status, 40, Caption, Engine::TextAlignment::Center);

    picture.AddComponent<Logo::Logo>().fields = {&image, LogoFadeSeconds, GameSceneIndex, &label};
}

} // namespace Idle::Content
