#include "content/Hud.h"
#include "battle/DamageDealer.h"
#include "battle/EnemyHealth.h"
#include "battle/PoolContainerNormalEnemy.h"
#include "battle/TapDamageDealer.h"
#include "content/BattleScene.h"
#include "content/BoosterContent.h"
#include "content/HudPreview.h"
#include "core/IObserverBase.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Graphic.h"
#include "engine/Mesh.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/InputScript.h"
#include "ui/EnemyHealthDisplay.h"

#include "content/GameWindows.h"
#include "services/Localization.h"
#include "state/SaveNotices.h"
#include "tests/content/Overlap.h"
#include "tests/content/TextFit.h"
#include "tests/services/ServicesFixture.h"
#include "tests/ui/FixedLevel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

using Engine::GameObject;
using Engine::Rect;
using Engine::World;
using namespace Idle::Content;

namespace {

// The battle field with the heads-up display and the windows over it, built as the game scene
// builds them.
void BuildBattleWithHud(Engine::Scene& scene) {
    (void)scene; // objects join the scene being built
    const BattleField field = BuildBattleField();
    auto& level = GameObject::Create("Level Numbers").AddComponent<FixedLevel>(1);
    GameObject& canvas = CreateHudCanvas();
    const Hud hud =
        BuildHud(canvas.GetTransform(), {&field.damageDealer, &field.tapDamageDealer, &field.health, &level});
    BuildGameWindows(canvas.GetTransform(), hud);
}

// The same with the reward button, whose row the save notices share.
void BuildBattleWithHudAndReward(Engine::Scene& scene) {
    BuildBattleWithHud(scene);
    BuildRewardButton(World::Current().FindActiveObject(HudCanvasName)->GetTransform());
}

// The longest text each label is laid out for; labels not listed keep their authored text.
const std::map<std::string, std::string> LongestTexts = {
    {"Coins Value", "99,999aa"},
    {"Grols Value", "99,999aa"},
    {"Gems Value", "99999"},
    {"Level Value", "99999"},
    {"Health Value", "99,999bq / 99,999bq"},
    {"DPS Value", "99,999bq"},
    {"Tap Value", "99,999bq"},
    {BossCountdownName, "Слишком силён? Вернитесь назад и соберите монеты"}, // the Russian hint
};

// The languages the labels are checked in.
constexpr Engine::SystemLanguage Languages[] = {Engine::SystemLanguage::English,
                                                Engine::SystemLanguage::Russian};

struct ScreenSize {
    int width;
    int height;
};
// The reference phone at half and two-thirds size, a taller phone, a full-size tall phone and a
// square window.
constexpr ScreenSize Sizes[] = {{540, 960}, {720, 1280}, {540, 1200}, {1080, 2400}, {960, 960}};

} // namespace

class HudLayout : public ::testing::Test {
protected:
    void Open(Engine::SceneEntry entry, Engine::Rect safeArea = {},
              Engine::SystemLanguage language = Engine::SystemLanguage::English) {
        environment.preferences->SetInt("language", static_cast<int>(language));
        Singleton<>::ResetQuittingForNewRun(); // a new run after the one before
        auto backend = std::make_unique<Engine::HeadlessBackend>(1.0 / 60);
        backend_ = backend.get();
        app = std::make_unique<Engine::Application>(std::move(backend));
        if (safeArea.height > 0) Engine::Screen::SetSafeArea(safeArea);
        app->SetBuildList({std::move(entry)});
        std::string error;
        ASSERT_TRUE(app->Open(error)) << error;
    }
    ~HudLayout() override {
        app.reset();
        Engine::Screen::SetSize(540, 960); // the screen is process-wide
        Engine::Screen::ResetSafeArea();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) app->Frame();
    }

    static GameObject& Named(const std::string& name) {
        GameObject* object = World::Current().FindActiveObject(name);
        if (!object) throw std::logic_error("no object " + name);
        return *object;
    }
    static Rect RectOf(const std::string& name) { return Named(name).GetRectTransform()->WorldRect(); }
    static const Engine::TextLabel& Label(const std::string& name) {
        return *Named(name).GetComponent<Engine::TextLabel>();
    }
    static std::vector<Engine::Graphic*> HudGraphics() {
        return Named(HudCanvasName).GetComponentsInChildren<Engine::Graphic>();
    }

    ServiceEnvironment environment{false}; // the shipped content
    std::unique_ptr<Engine::Application> app;
    Engine::HeadlessBackend* backend_ = nullptr;
};

// The band the constants promise must hold every enemy the battle field can show, at every size.
TEST_F(HudLayout, EnemyBandHoldsEveryEnemyOfTheBattleField) {
    Open({"Game", BuildBattleWithHud});
    const auto& pool = *World::Current().FindObjectsOfType<Idle::Game::PoolContainerNormalEnemy>().front();
    const Engine::Vector3 centre = Named(EnemyParentName).GetTransform().Position();
    ASSERT_FALSE(pool.fields.listTemplateEnemy.empty());
    for (const ScreenSize size : Sizes) {
        Engine::Screen::SetSize(size.width, size.height);
        const auto height = static_cast<float>(size.height);
        for (const auto& enemy : pool.fields.listTemplateEnemy) {
            const Engine::Mesh& mesh = *enemy->fields.meshRenderer->fields.mesh;
            // Enemies turn about every axis: the farthest vertex bounds them all round.
            float radius = 0;
            for (const auto& v : mesh.vertices) radius = std::max(radius, v.Length());
            radius *= enemy->GetTransform().LocalScale().y;
            const Engine::Camera& camera = *Engine::Camera::Main();
            const float low = camera.WorldToScreenPoint(centre - Engine::Vector3{0, radius, 0}).y;
            const float high = camera.WorldToScreenPoint(centre + Engine::Vector3{0, radius, 0}).y;
            EXPECT_GE(low, EnemyBandBottom * height)
                << mesh.name << " at " << size.width << "x" << size.height;
            EXPECT_LE(high, EnemyBandTop * height) << mesh.name << " at " << size.width << "x" << size.height;
        }
    }
}

// One build, then resized: every graphic stays on the screen and out of the enemy's band, the parts
// that sit side by side do not overlap, and each label holds its longest text.
TEST_F(HudLayout, EveryPartStaysOnScreenApartAndOutOfTheEnemyBandAtEverySize) {
    for (const Engine::SystemLanguage language : Languages) {
        SCOPED_TRACE(Engine::LanguageName(static_cast<int>(language)));
        app.reset();
        Open({"Game", BuildBattleWithHud}, {}, language);
        const std::vector<std::vector<std::string>> apart = {
            {"Top Bar", "Level", BossCountdownName, "Enemy Health", HudBottomName, WindowBarName},
            {BossCountdownName, SettingsButtonName},
            {"Top Bar", SettingsButtonName, "Enemy Health"},
            {"Level", SettingsButtonName},
            {TurretsButtonName, ModulesButtonName, CatalystsButtonName, ShopButtonName},
            {"Turrets Button Icon", "Turrets Button Caption"},
            {"Coins", "Grols", "Gems"},
            {"Coins Icon", "Coins Value"},
            {"Grols Icon", "Grols Value"},
            {"Gems Icon", "Gems Value"},
            {PreviousLevelButtonName, "Level Caption", "Level Value", NextLevelButtonName},
            {"Level Caption", "Level Value"},
            {"DPS", "Tap"},
            {"DPS Caption", "DPS Value"},
            {"Tap Caption", "Tap Value"},
        };
        const std::vector<Engine::Graphic*> graphics = HudGraphics();
        ASSERT_GE(graphics.size(), 32u);
        for (const ScreenSize size : Sizes) {
            Engine::Screen::SetSize(size.width, size.height);
            const std::string at = std::to_string(size.width) + "x" + std::to_string(size.height);
            const auto w = static_cast<float>(size.width);
            const auto h = static_cast<float>(size.height);
            const Rect band{0, EnemyBandBottom * h, w, (EnemyBandTop - EnemyBandBottom) * h};
            for (const Engine::Graphic* graphic : graphics) {
                const std::string& name = graphic->GetGameObject().Name();
                const Rect r = graphic->GetGameObject().GetRectTransform()->WorldRect();
                EXPECT_TRUE(r.x >= -0.01f && r.y >= -0.01f && r.x + r.width <= w + 0.01f &&
                            r.y + r.height <= h + 0.01f)
                    << name << " leaves the screen at " << at;
                EXPECT_FALSE(Overlap(r, band)) << name << " covers the enemy at " << at;
                const auto* label = dynamic_cast<const Engine::TextLabel*>(graphic);
                if (!label) continue;
                const auto longest = LongestTexts.find(name);
                const std::string text = longest == LongestTexts.end() ? label->Text() : longest->second;
                const float ppu = graphic->GetGameObject().GetRectTransform()->PixelsPerUnit();
                EXPECT_LE(WidthInEms(text) * label->fields.fontSize * ppu, r.width) << name << " at " << at;
                EXPECT_LE(1.2f * label->fields.fontSize * ppu, r.height + 0.01f) << name << " at " << at;
            }
            for (const auto& group : apart) {
                for (std::size_t i = 0; i < group.size(); ++i)
                    for (std::size_t j = i + 1; j < group.size(); ++j)
                        EXPECT_FALSE(Overlap(RectOf(group[i]), RectOf(group[j])))
                            << group[i] << " and " << group[j] << " at " << at;
            }
        }
    }
}

// Every save notice, and the two longest together (the most the screen shows), shows whole right of
// the reward button (it lay under the button's right end on a narrow phone, its lines cut at the left).
TEST_F(HudLayout, EverySaveNoticeShowsWholeBesideTheRewardButtonAtEverySize) {
    namespace Key = Idle::Game::SaveNoticeKey;
    const std::string kept = "GeneralSavedGame-cloud-20261225-090407-2.data"; // a name the storage gives
    for (const Engine::SystemLanguage language : Languages) {
        SCOPED_TRACE(Engine::LanguageName(static_cast<int>(language)));
        app.reset();
        Open({"Game", BuildBattleWithHudAndReward}, {}, language);
        std::vector<std::string> notices;
        for (const char* key :
             {Key::Exported, Key::ExportFailed, Key::NoSaveInClipboard, Key::Imported, Key::ImportFailed,
              Key::CloudWriteFailed, Key::DamagedLocalKept, Key::DamagedLocalHeld, Key::DamagedCloudKept,
              Key::DamagedCloudHeld, Key::CloudChosenLocalKept, Key::LocalChosenCloudKept,
              Key::CloudChosenLocalHeld, Key::LocalChosenCloudHeld, Key::HeldCopiesKept, Key::HeldSessionKept,
              Key::HeldSessionUnwritten, Key::DamagedHeldSessionKept, Key::EarlierSaveKept,
              Key::SessionBackupFailed})
            notices.push_back(Idle::GameSpace::FormatText(Idle::GameSpace::LocalizedText(key), {kept}));
        std::vector<std::string> longest = notices;
        std::ranges::sort(longest, {}, [](const std::string& text) { return -static_cast<long>(text.size()); });
        notices.push_back(longest[0] + "\n" + longest[1]);
        Engine::TextLabel& label = *Named(SaveNoticeName).GetComponent<Engine::TextLabel>();
        for (const ScreenSize size : Sizes) {
            Engine::Screen::SetSize(size.width, size.height);
            const std::string at = std::to_string(size.width) + "x" + std::to_string(size.height);
            EXPECT_FALSE(Overlap(RectOf(SaveNoticeName), RectOf(AdsRewardButtonName))) << at;
            for (const std::string& notice : notices) {
                label.SetText(notice);
                EXPECT_FALSE(label.Layout().truncated) << notice << " at " << at;
            }
        }
    }
}

// Only the buttons and the two bars take presses.
TEST_F(HudLayout, OnlyTheButtonsAndTheBarsTakePresses) {
    Open({"Game", BuildBattleWithHud});
    const std::set<std::string> pressable = {
        PreviousLevelButtonName, NextLevelButtonName, "Top Bar",      WindowBarName,     TurretsButtonName,
        ModulesButtonName,       CatalystsButtonName, ShopButtonName, SettingsButtonName};
    for (const auto* graphic : HudGraphics()) {
        const std::string& name = graphic->GetGameObject().Name();
        EXPECT_EQ(graphic->RaycastTarget(), pressable.contains(name)) << name;
    }
}

// The safe-area fit lowers the whole top part by the unsafe height (in canvas units) and leaves the
// bottom row where it was.
TEST_F(HudLayout, SafeAreaLowersTheTopPartOnly) {
    Open({"Game", BuildBattleWithHud}, {0, 0, 540, 900});
    const float ppu = Named(HudTopName).GetRectTransform()->PixelsPerUnit();
    const Rect bar = RectOf("Top Bar");
    EXPECT_FLOAT_EQ(bar.y + bar.height, 960 - 60 * ppu);
    EXPECT_FLOAT_EQ(RectOf(HudBottomName).y, HudBottomY * ppu);
    const Rect band{0, EnemyBandBottom * 960, 540, (EnemyBandTop - EnemyBandBottom) * 960};
    for (const auto* graphic : HudGraphics())
        EXPECT_FALSE(Overlap(graphic->GetGameObject().GetRectTransform()->WorldRect(), band))
            << graphic->GetGameObject().Name();
}

TEST_F(HudLayout, SpritesExistInTheContentFolder) {
    Open(HudPreviewEntry());
    int sprites = 0;
    for (const auto* graphic : HudGraphics()) {
        const auto* image = dynamic_cast<const Engine::Image*>(graphic);
        if (!image || !image->GetSprite().IsSet()) continue;
        ++sprites;
        EXPECT_TRUE(std::filesystem::is_regular_file(Engine::Resources::Root() / image->GetSprite().path))
            << image->GetSprite().path;
    }
    // The top bar, three icons, two arrows, the health frame and fill, the window bar with its four
    // buttons' faces and icons, and the settings button's face and icon.
    EXPECT_EQ(sprites, 19);
}

TEST_F(HudLayout, PreviewShowsTheSampleValuesAndTheArrowsStepTheLevel) {
    Open(HudPreviewEntry());
    Frames(60); // past the sample hit and the bar's fall
    EXPECT_EQ(Label("Coins Value").Text(), "1,234K");
    EXPECT_EQ(Label("Grols Value").Text(), "15");
    EXPECT_EQ(Label("Gems Value").Text(), "250");
    EXPECT_EQ(Label("Level Value").Text(), "12");
    EXPECT_EQ(Label("DPS Value").Text(), "1,520");
    EXPECT_EQ(Label("Tap Value").Text(), "16"); // 1 + 1 % of 1,520
    auto& health = *World::Current().FindObjectsOfType<Idle::Game::EnemyHealth>().front();
    EXPECT_EQ(Label("Health Value").Text(),
              Idle::Game::UI::EnemyHealthDisplay::HealthText(health.Value(), health.FullHealth()));
    EXPECT_NEAR(Named("Health Bar Fill").GetComponent<Engine::Image>()->FillAmount(), 2.0f / 3, 0.02f);

    const auto& previous = *Named(PreviousLevelButtonName).GetComponent<Engine::Image>();
    const auto& next = *Named(NextLevelButtonName).GetComponent<Engine::Image>();
    EXPECT_LT(next.GetColor().a, 1); // at the highest level: dimmed
    EXPECT_EQ(previous.GetColor().a, 1);
    backend_->SetScript(Engine::InputScript::Parse(std::string("click ") + PreviousLevelButtonName +
                                                       "\nclick " + PreviousLevelButtonName + "\n",
                                                   "hud.input"));
    Frames(10);
    EXPECT_EQ(Label("Level Value").Text(), "10");
    EXPECT_EQ(next.GetColor().a, 1);
}
