#include "SdlFixture.h"

#include "../TempFolder.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Mesh.h"
#include "engine/ParticleSystem.h"
#include "engine/RectMask.h"
#include "engine/Screen.h"
#include "engine/backend/sdl/MeshProjection.h"

#include <cmath>

using Engine::GameObject;

namespace {

Engine::Image& Fill(GameObject& parent, float x, float y, float w, float h, Engine::Color color) {
    auto& image = Box(parent, x, y, w, h).AddComponent<Engine::Image>();
    image.fields.color = color;
    return image;
}

Engine::Camera& Camera(float size) {
    GameObject& object = GameObject::Create("Camera");
    object.GetTransform().SetPosition({0, 0, -10});
    auto& camera = object.AddComponent<Engine::Camera>();
    camera.fields.orthographicSize = size;
    camera.fields.background = {0, 0, 0, 1};
    return camera;
}

Engine::MeshRenderer& Mesh(std::shared_ptr<const Engine::Mesh> mesh, Engine::Vector3 at, float scale,
                           Engine::Color color) {
    GameObject& object = GameObject::Create("Mesh");
    object.GetTransform().SetPosition(at);
    object.GetTransform().SetLocalScale({scale, scale, scale});
    auto& renderer = object.AddComponent<Engine::MeshRenderer>();
    renderer.fields.mesh = std::move(mesh);
    renderer.SetMaterial(std::make_shared<Engine::Material>(Engine::Material{"M", color, ""}));
    return renderer;
}

} // namespace

TEST_F(SdlTest, InterfaceIsDrawnInHierarchyOrderWithFillAndGroupAlpha) {
    Open();
    GameObject& canvas = PixelCanvas();
    Fill(canvas, 10, 10, 100, 100, {1, 0, 0, 1});
    Fill(canvas, 60, 60, 100, 100, {0, 0, 1, 1}); // later: on top
    Fill(canvas, 200, 10, 200, 40, {0, 1, 0, 1}).SetFillAmount(0.5f);
    GameObject& faded = Box(canvas, 0, 300, 540, 200);
    faded.AddComponent<Engine::CanvasGroup>().SetAlpha(0.5f);
    Fill(faded, 10, 0, 100, 100, {1, 1, 1, 1});
    const Engine::PixelImage image = Frame();
    ASSERT_EQ(image.width, 540);
    ASSERT_EQ(image.height, 960);
    EXPECT_EQ(PixelAt(image, 30, 30).r, 255);           // red, near the bottom of the frame
    EXPECT_EQ(PixelAt(image, 30, 930).Brightness(), 0); // nothing mirrored at the top
    EXPECT_EQ(PixelAt(image, 80, 80).b, 255);
    EXPECT_EQ(PixelAt(image, 80, 80).r, 0);
    EXPECT_EQ(PixelAt(image, 250, 30).g, 255); // the filled half of the bar
    EXPECT_EQ(PixelAt(image, 350, 30).g, 0);   // the empty half
    EXPECT_NEAR(PixelAt(image, 50, 350).r, 128, 2);
}

TEST_F(SdlTest, TextIsDrawnInItsColourAndRenderedOnceWhileItAndItsColourStayTheSame) {
    Open();
    GameObject& canvas = PixelCanvas();
    auto& label = Box(canvas, 0, 400, 540, 160).AddComponent<Engine::TextLabel>();
    label.fields = {"MMMM", 100, {1, 1, 0, 1}, Engine::TextAlignment::Center, "", false};
    Engine::PixelImage image;
    for (int i = 0; i < 5; ++i) image = Frame();
    Engine::TextCache& texts = Backend().Drawer()->Texts();
    EXPECT_EQ(texts.Rendered(), 1u);
    int yellow = 0;
    int solid = -1; // a pixel inside a glyph's stroke
    for (int x = 0; x < 540; ++x) {
        const Rgba p = PixelAt(image, x, 480);
        if (p.r > 200 && p.g > 200 && p.b < 60) ++yellow;
        if (solid < 0 && p.r == 255 && p.g == 255) solid = x;
    }
    EXPECT_GT(yellow, 50); // the glyphs cross the label's middle row
    ASSERT_GE(solid, 0);
    label.SetAlpha(0.5f); // a fade draws the same texture, half through
    EXPECT_NEAR(PixelAt(Frame(), solid, 480).r, 128, 2);
    EXPECT_EQ(texts.Rendered(), 1u);
    label.SetColor({0, 1, 1, 1});
    Frame();
    EXPECT_EQ(texts.Rendered(), 2u);
    label.SetText("Changed");
    Frame();
    EXPECT_EQ(texts.Rendered(), 3u);
    SDL_Event reset{};
    reset.type = SDL_RENDER_DEVICE_RESET; // the renderer lost its textures: they are made again
    SDL_PushEvent(&reset);
    Frame();
    EXPECT_EQ(texts.Rendered(), 4u);
    // A label that changes every frame does not pile up textures.
    for (int i = 0; i < 700; ++i) {
        label.SetText(std::to_string(i));
        app->Frame();
    }
    EXPECT_LT(texts.Count(), 650u);
}

TEST_F(SdlTest, MeshesAreLitPlacedByTheCameraAndTheirBackFacesCulled) {
    Open();
    Camera(5); // 96 pixels per world unit
    Mesh(Engine::Mesh::Cube(), {2, 0, 0}, 2, {1, 0, 0, 1});
    auto& away = Mesh(Engine::Mesh::Polygon(4), {-2, 0, 0}, 2, {0, 1, 0, 1});
    away.GetTransform().SetLocalEulerAngles({0, 180, 0}); // turned its back to the camera
    Mesh(Engine::Mesh::Polygon(4), {0, 3, 0}, 2, {0, 1, 0, 1});
    const Engine::PixelImage image = Frame();
    const Rgba front = PixelAt(image, 270 + 2 * 96, 480);
    const float lit = Engine::Lambert({0, 0, -1});
    EXPECT_NEAR(front.r, 255 * lit, 2);
    EXPECT_EQ(front.g, 0);
    EXPECT_EQ(PixelAt(image, 270 - 2 * 96, 480).Brightness(), 0);
    EXPECT_GT(PixelAt(image, 270, 480 + 3 * 96).g, 0);
    EXPECT_EQ(PixelAt(image, 270, 480).Brightness(), 0);
}

TEST_F(SdlTest, ParticlesGlowWhereTheyAre) {
    Open();
    Camera(5);
    GameObject& sparks = GameObject::Create("Sparks");
    sparks.GetTransform().SetPosition({-1, 2, 0});
    auto& system = sparks.AddComponent<Engine::ParticleSystem>();
    system.fields.startSpeed = 0;
    system.fields.startSize = 0.5f;
    system.fields.startColor = {1, 0.5f, 0, 1};
    system.Play();
    const Rgba at = PixelAt(Frame(), 270 - 96, 480 + 2 * 96);
    EXPECT_GT(at.r, 150);
    EXPECT_GT(at.r, at.b);
    EXPECT_EQ(PixelAt(Frame(), 270 + 96, 480).Brightness(), 0);
}

TEST_F(SdlTest, AWindowOfAnotherShapeShowsTheGameCentredInItsAspect) {
    Open();
    Camera(5).fields.background = {0, 0, 0.5f, 1};
    GameObject& canvas = PixelCanvas();
    GameObject& whole = GameObject::CreateUi("Whole", &canvas.GetTransform());
    whole.GetRectTransform()->SetAnchorMin({0, 0});
    whole.GetRectTransform()->SetAnchorMax({1, 1});
    whole.GetRectTransform()->SetSizeDelta({0, 0});
    whole.AddComponent<Engine::Image>().fields.color = {1, 0, 0, 1};
    SDL_SetWindowSize(Backend().Window(), 1080, 960);
    const Engine::PixelImage image = Frame();
    ASSERT_EQ(image.width, 1080);
    EXPECT_EQ(Backend().Layout().area, (Engine::PixelRect{270, 0, 540, 960}));
    EXPECT_EQ(Engine::Screen::Width(), 540);
    EXPECT_EQ(PixelAt(image, 100, 480).b, 128); // the bar shows the background
    EXPECT_EQ(PixelAt(image, 540, 480).r, 255);
    EXPECT_EQ(PixelAt(image, 1000, 480).r, 0);
}

// A row half below a masked viewport (its edge at y = 300) is cut at the edge: its fill, its
// picture and its text show above the edge and nothing of them below, also in a wider window.
TEST_F(SdlTest, ARowHalfOutsideItsViewportIsCutAtTheEdge) {
    Open();
    Camera(5);
    GameObject& canvas = PixelCanvas();
    GameObject& viewport = Box(canvas, 100, 300, 300, 300);
    viewport.AddComponent<Engine::RectMask>();
    Engine::Image& row = Fill(viewport, 20, -50, 260, 100, {0.8f, 0, 0, 1});
    auto& picture = Box(row.GetGameObject(), 10, 10, 80, 80).AddComponent<Engine::Image>();
    picture.fields.sprite = {"Sprites/Coin.svg"};
    auto& text = Box(row.GetGameObject(), 100, 0, 160, 100).AddComponent<Engine::TextLabel>();
    text.fields.text = "MWMW";
    text.fields.fontSize = 60;
    text.fields.color = {0, 1, 0, 1};
    for (const int left : {0, 270}) {
        if (left > 0) SDL_SetWindowSize(Backend().Window(), 1080, 960);
        const Engine::PixelImage image = Frame();
        EXPECT_EQ(PixelAt(image, left + 125, 302).r, 204);
        EXPECT_EQ(PixelAt(image, left + 125, 297).r, 0);
        EXPECT_GT(PixelsBrighterThan(image, left + 130, 300, left + 210, 340, 40), 500); // the coin
        EXPECT_EQ(PixelsBrighterThan(image, left + 100, 200, left + 400, 300, 40),
                  0); // nothing below the edge
        EXPECT_GT(PixelsBrighterThan(image, left + 220, 300, left + 380, 340, 40), 200); // the text
    }
}

// Graphics that stay the same are composed once with the background and copied as one: the frame
// looks as before, a graphic over the world stays above it, and a change shows at once.
TEST_F(SdlTest, GraphicsThatStayTheSameAreComposedIntoOneLayerThatLooksTheSame) {
    Open();
    Camera(5);
    Mesh(Engine::Mesh::Cube(), {0, 0, 0}, 2, {0.6f, 0.6f, 0.6f, 1});
    GameObject& canvas = PixelCanvas();
    Engine::Image& bar = Fill(canvas, 0, 880, 540, 80, {0.2f, 0.2f, 0.8f, 1});
    auto& coin = Box(canvas, 10, 890, 60, 60).AddComponent<Engine::Image>();
    coin.fields.sprite = {"Sprites/Coin.svg"};
    auto& label = Box(canvas, 80, 880, 300, 80).AddComponent<Engine::TextLabel>();
    label.fields = {"1234", 50, {1, 1, 1, 1}, Engine::TextAlignment::Left, "", false};
    Fill(canvas, 240, 450, 60, 60, {1, 0, 0, 0.5f}); // over the cube: drawn after it, on its own
    const Engine::PixelImage first = Frame();
    Engine::PixelImage layered;
    for (int i = 0; i <= Engine::StaticLayer::StableFrames; ++i) layered = Frame();
    EXPECT_EQ(Backend().Drawer()->Layered(), 3u);
    EXPECT_TRUE(layered.rgba == first.rgba);
    bar.SetColor({0, 1, 0, 1});
    const Engine::PixelImage changed = Frame();
    EXPECT_EQ(PixelAt(changed, 500, 900).g, 255);
    EXPECT_EQ(Backend().Drawer()->Layered(), 0u); // the bar lies under the coin and the text
}

// Graphics blended straight into the window's pixels look exactly as the renderer draws them:
// translucent pictures and fills over the world, rows cut by a mask, text, a faded picture (left to
// the renderer), also with the game's area off the window's corner.
TEST_F(SdlTest, GraphicsBlendedIntoTheWindowLookAsTheRendererDrawsThem) {
    Open();
    Camera(5);
    Mesh(Engine::Mesh::Cube(), {0, 0, 0}, 2, {0.6f, 0.6f, 0.6f, 1});
    GameObject& canvas = PixelCanvas();
    auto& panel = Box(canvas, 30, 200, 480, 560).AddComponent<Engine::Image>();
    panel.fields.sprite = {"Sprites/PanelBackground.svg"};
    GameObject& list = Box(canvas, 40, 250, 460, 300);
    list.AddComponent<Engine::RectMask>();
    Fill(list, 0, 0, 460, 300, {0.1f, 0.2f, 0.5f, 0.8f});
    for (const float y : {-50.0f, 120.0f, 250.0f}) {
        auto& row = Box(list, 10, y, 440, 90).AddComponent<Engine::Image>();
        row.fields.sprite = {"Sprites/RowBackground.svg"};
        auto& label = Box(row.GetGameObject(), 100, 0, 300, 90).AddComponent<Engine::TextLabel>();
        label.fields = {"Row 12,345", 40, {1, 0.9f, 0.2f, 1}, Engine::TextAlignment::Left, "", false};
    }
    GameObject& faded = Box(canvas, 0, 800, 540, 100);
    faded.AddComponent<Engine::CanvasGroup>().SetAlpha(0.5f);
    Box(faded, 10, 10, 80, 80).AddComponent<Engine::Image>().fields.sprite = {"Sprites/Coin.svg"};
    for (const int width : {540, 700}) {
        if (width != 540) SDL_SetWindowSize(Backend().Window(), width, 960);
        Backend().Drawer()->BlendDirectly(true);
        const Engine::PixelImage direct = Frame();
        EXPECT_GE(Backend().Drawer()->BlendedDirectly(), 8u);
        Backend().Drawer()->BlendDirectly(false);
        const Engine::PixelImage rendered = Frame();
        EXPECT_EQ(Backend().Drawer()->BlendedDirectly(), 0u);
        EXPECT_TRUE(direct.rgba == rendered.rgba) << "window " << width << " wide";
    }
    // A layer composed while the renderer drew everything is not copied from older pixels of ours.
    Engine::PixelImage layered;
    for (int i = 0; i <= Engine::StaticLayer::StableFrames; ++i) layered = Frame();
    ASSERT_GT(Backend().Drawer()->Layered(), 0u);
    Backend().Drawer()->BlendDirectly(true);
    EXPECT_TRUE(Frame().rgba == layered.rgba);
}

// Drawn pictures are kept in the cache folder: the next start reads them instead of drawing them,
// looks the same, and a kept file that was damaged is drawn again and replaced.
TEST_F(SdlTest, PicturesDrawnOnceAreKeptForTheNextStartAndADamagedOneIsDrawnAgain) {
    TempFolder folder;
    pictureCache = folder.Path() / "cache";
    const auto run = [this](std::size_t drawn) {
        Open();
        auto& coin = Box(PixelCanvas(), 10, 10, 120, 90).AddComponent<Engine::Image>();
        coin.fields.sprite = {"Sprites/Coin.svg"};
        const Engine::PixelImage image = Frame();
        EXPECT_EQ(Backend().Drawer()->Pictures().Drawn(), drawn);
        app.reset();
        return image.rgba;
    };
    const auto first = run(1);
    std::vector<std::filesystem::path> kept;
    for (const auto& entry : std::filesystem::directory_iterator(pictureCache)) kept.push_back(entry.path());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(run(0) == first);
    std::filesystem::resize_file(kept[0], std::filesystem::file_size(kept[0]) - 1);
    EXPECT_TRUE(run(1) == first);
    EXPECT_TRUE(run(0) == first); // replaced whole
}
