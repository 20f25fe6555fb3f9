/*
 * Builds the card from interface objects in code and drives it by game time. Show creates the
 * canvas, notes the start and pauses sound; Update then moves the picture, coins, tagline and bar
 * until the time is up. The close button, the end of the time and the destruction of the object
 * all lead to Report, which empties _done so that one outcome is delivered. The animated parts are
 * held as handles and checked before use, so one that has gone is skipped.
 */
#include "services/HouseAdCard.h"

#include "engine/AudioSource.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "services/Localization.h"
#include "services/LocalizationTmp.h"

#include <cmath>
#include <numbers>
#include <string>

namespace VeskoLibrary::Ads {
namespace {

using Engine::GameObject;
using Engine::Vector2;

constexpr int CardSortingOrder = 1000; // above every window and panel of the game
constexpr Engine::Color White{1, 1, 1, 1};
constexpr Engine::Color Pale{0.72f, 0.82f, 1, 1};
constexpr Engine::Color Ink{0.16f, 0.1f, 0.02f, 1};
constexpr const char* Bold = "DejaVuSans-Bold.ttf";
constexpr const char* Taglines[] = {"Ad_Tagline1", "Ad_Tagline2", "Ad_Tagline3"};
constexpr double TaglineSeconds = 4;
constexpr Vector2 PictureCentre{0, 120}; // from the middle of the screen
constexpr float OrbitX = 400;
constexpr float OrbitY = 130;

// An interface object under parent: anchored at `anchor` (both corners), pivot there too.
GameObject& Part(const std::string& name, Engine::Transform& parent, Vector2 anchor, Vector2 position,
                 Vector2 size) {
    GameObject& object = GameObject::CreateUi(name, &parent);
    Engine::RectTransform& rect = *object.GetRectTransform();
    // With both anchors and the pivot on one point, position is the offset from that point: the
    // badge, at {0, 1} with {40, -48}, sits 40 to the right of the top left corner and 48 below
    // it.
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetPivot(anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return object;
}

// Stretches with its parent. The size delta is relative to the parent's size, so an inset of 6
// gives -12 on each axis, and the 800 by 40 progress track holds a 788 by 28 fill.
GameObject& FullPart(const std::string& name, Engine::Transform& parent, float inset = 0) {
    GameObject& object = GameObject::CreateUi(name, &parent);
    Engine::RectTransform& rect = *object.GetRectTransform();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({-2 * inset, -2 * inset});
    return object;
}

Engine::Image& Picture(GameObject& object, const std::string& sprite, bool takesPresses = false) {
    auto& image = object.AddComponent<Engine::Image>();
    image.fields.sprite = {sprite};
    image.fields.color = White;
    image.fields.raycastTarget = takesPresses;
    return image;
}

Engine::TextLabel& Text(GameObject& object, float size, Engine::Color color, std::string text = {}) {
    auto& label = object.AddComponent<Engine::TextLabel>();
    label.fields.text = std::move(text);
    label.fields.fontSize = size;
    label.fields.color = color;
    label.fields.font = Bold;
    label.fields.raycastTarget = false;
    return label;
}

Idle::GameSpace::LocalizationTmp& Localized(Engine::TextLabel& label, const std::string& key) {
    auto& binder = label.GetGameObject().AddComponent<Idle::GameSpace::LocalizationTmp>();
    binder.SetKeyLocalization(key);
    return binder;
}

} // namespace

HouseAdCard& HouseAdCard::Show(double seconds, Done done) {
    GameObject& root = GameObject::CreateUi(HouseAdCardName);
    root.AddComponent<Engine::Canvas>().fields = {{1080, 1920}, 0.5f, CardSortingOrder};
    auto& card = root.AddComponent<HouseAdCard>();
    // The length and start time must be set before ShowTime, which reads both through SecondsLeft.
    card._seconds = seconds;
    card._startTime = Engine::Time::GameTime();
    card._done = std::move(done);
    card.Build();
    card.ShowTime(0);
    Engine::AudioListener::SetPaused(true);
    return card;
}

void HouseAdCard::Build() {
    Engine::Transform& root = GetTransform();
    Picture(FullPart("House Ad Backdrop", root), "Sprites/HouseAdBackground.svg", true); // takes every press

    GameObject& badge = Part("House Ad Badge", root, {0, 1}, {40, -48}, {240, 72}); // room for "Реклама"
    Picture(badge, "Sprites/HouseAdBadge.svg");
    Localized(Text(FullPart("House Ad Badge Text", badge.GetTransform()), 34, Ink), "Ad_Badge");

    GameObject& close = Part(VideoCloseButtonName, root, {1, 1}, {-36, -36}, {120, 120});
    Picture(close, "Sprites/Close.svg", true);
    _parts.close = &close.AddComponent<Engine::Button>();
    _closing = _parts.close->OnClick.Connect([this] { Finish(false); });

    Text(Part("House Ad Title", root, {0.5f, 1}, {0, -250}, {1040, 140}), 100, White, "IDLE ASTEROIDS");
    Localized(Text(Part("House Ad Subtitle", root, {0.5f, 1}, {0, -390}, {1000, 70}), 44, Pale),
              "Ad_Subtitle");

    GameObject& picture = Part("House Ad Picture", root, {0.5f, 0.5f}, PictureCentre, {560, 560});
    Picture(picture, "Sprites/HouseAdAsteroid.svg");
    _parts.picture = picture.GetRectTransform();
    for (int i = 0; i < CoinCount; ++i) {
        GameObject& coin = Part("House Ad Coin " + std::to_string(i + 1), root, {0.5f, 0.5f}, {}, {110, 110});
        Picture(coin, "Sprites/Coin.svg");
        _parts.coins[static_cast<std::size_t>(i)] = coin.GetRectTransform();
    }

    Engine::TextLabel& tagline =
        Text(Part("House Ad Tagline", root, {0.5f, 0}, {0, 470}, {1040, 90}), 54, White);
    _parts.tagline = &Localized(tagline, Taglines[0]);
    // Matches the key bound just above, so Animate leaves the tagline alone until the second one
    // is due.
    _taglineShown = 0;

    _parts.countdown = &Text(Part("House Ad Countdown", root, {0.5f, 0}, {0, 300}, {1000, 70}), 46, Pale);
    GameObject& track = Part("House Ad Progress", root, {0.5f, 0}, {0, 220}, {800, 40});
    Picture(track, "Sprites/HouseAdBar.svg");
    _parts.progress =
        &Picture(FullPart("House Ad Progress Fill", track.GetTransform(), 6), "Sprites/HouseAdBarFill.svg");
}

int HouseAdCard::SecondsLeft() const {
    // With 15 seconds and 0.2 elapsed, 14.8 are left and 15 is returned; 0 appears only once the
    // time is up.
    const double left = _seconds - (Engine::Time::GameTime() - _startTime);
    return left <= 0 ? 0 : static_cast<int>(std::ceil(left));
}

void HouseAdCard::Update() {
    const double elapsed = Engine::Time::GameTime() - _startTime;
    if (elapsed >= _seconds) {
        Finish(true);
        return;
    }
    // Here elapsed is below _seconds, so the fill amount worked out in ShowTime does not pass 1.
    Animate(elapsed);
    ShowTime(elapsed);
}

void HouseAdCard::Animate(double elapsed) {
    const auto t = static_cast<float>(elapsed);
    if (Engine::RectTransform* picture = _parts.picture.Get()) {
        // The scale swings between 0.96 and 1.04, one beat taking about 2.1 seconds (2 pi / 3).
        const float pulse = 1 + 0.04f * std::sin(t * 3);
        picture->SetLocalScale({pulse, pulse, 1});
    }
    for (int i = 0; i < CoinCount; ++i) {
        Engine::RectTransform* coin = _parts.coins[static_cast<std::size_t>(i)].Get();
        if (!coin) continue;
        // The coins turn together at 1.3 radians a second, about 4.8 seconds a round, each a fifth
        // of a circle (72 degrees) ahead of the one before. Their path is an ellipse 800 wide and
        // 260 high around the picture.
        const float angle = t * 1.3f + static_cast<float>(i) * 2 * std::numbers::pi_v<float> / CoinCount;
        coin->SetAnchoredPosition(
            {PictureCentre.x + OrbitX * std::cos(angle), PictureCentre.y + OrbitY * std::sin(angle)});
        // Runs from 0.55 to 1.05 on the same sine as the y position, so a coin is largest where
        // its y is greatest.
        const float depth = 0.8f + 0.25f * std::sin(angle); // nearer coins look larger
        coin->SetLocalScale({depth, depth, 1});
    }
    // Each tagline stays 4 seconds and the list wraps round: 9 seconds gives index 2, 12 seconds
    // gives 0 again.
    const int tagline = static_cast<int>(elapsed / TaglineSeconds) % static_cast<int>(std::size(Taglines));
    if (tagline != _taglineShown) {
        if (auto* binder = _parts.tagline.Get()) binder->SetKeyLocalization(Taglines[tagline]);
        _taglineShown = tagline;
    }
}

void HouseAdCard::ShowTime(double elapsed) {
    // The text changes once a second; the bar moves every frame.
    const int left = SecondsLeft();
    // _secondsShown starts at -1, which SecondsLeft never returns, so the first call always writes
    // the text.
    Engine::TextLabel* countdown = _parts.countdown.Get();
    if (countdown && left != _secondsShown)
        countdown->SetText(Idle::GameSpace::LocalizedText("Ad_RewardIn", std::to_string(left)));
    _secondsShown = left;
    if (Engine::Image* progress = _parts.progress.Get())
        progress->SetFillAmount(static_cast<float>(elapsed / _seconds));
}

void HouseAdCard::Finish(bool watchedToEnd) {
    if (!_done) return; // reported already
    // This order relies on Destroy not running OnDestroy at once: an immediate OnDestroy would
    // report false before the real outcome.
    Engine::Destroy(GetGameObject());
    Report(watchedToEnd);
}

void HouseAdCard::Report(bool watchedToEnd) {
    if (!_done) return;
    // The callback is taken out and cleared before it runs, so if it leads back into Finish or
    // Report they find nothing to report. The explicit nullptr is needed because a moved-from
    // std::function need not be empty.
    Done done = std::move(_done);
    _done = nullptr;
    // Sound resumes before the callback, which may show another card; unpausing afterwards would
    // undo that card's pause.
    Engine::AudioListener::SetPaused(false);
    done(watchedToEnd);
}

void HouseAdCard::OnDestroy() {
    // Does nothing after a normal end, as _done is already empty.
    Report(false);
}

} // namespace VeskoLibrary::Ads
