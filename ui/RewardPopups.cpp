/*
 * Turns coin and grol payouts into labels that fly from the shown enemy to the matching counter.
 * While enabled, the level flow's payout event calls Show, which converts both ends of the flight
 * into points of the area and hands them to _labels. _frame and _lastKill carry over between
 * calls, so that payouts of one frame are stacked and those of a later frame start a new list.
 */
#include "ui/RewardPopups.h"

#include "engine/Camera.h"
#include "engine/Time.h"
#include "ui/Reference.h"

namespace Idle::Game::UI {

using VeskoLibrary::UI::Require;

namespace {

constexpr float StackGap = 70; // canvas units between the pop-ups of one kill

// Goes by way of the target's world rectangle, so the target need not be a child of the area.
Engine::Vector2 CentreInArea(const Engine::RectTransform& area, const Engine::RectTransform& target) {
    return AreaPointOfScreen(area, target.WorldRect().Center());
}

} // namespace

std::string RewardPopups::TextOf(ScientificNotation amount) {
    std::string text = amount.ToString();
    text.insert(text.begin(), '+');
    return text;
}

void RewardPopups::OnEnable() {
    if (LevelInformation* flow = fields.levelInformation.Get())
        _paid = flow->OnPaid.Connect(this, &RewardPopups::Show);
}

void RewardPopups::OnDisable() {
    // Stops new pop-ups only; labels already launched are not touched here.
    _paid.Disconnect();
}

void RewardPopups::Show(RewardType type, ScientificNotation amount) {
    if (type != RewardType::Coins && type != RewardType::Grols) return;
    const bool coins = type == RewardType::Coins;
    const Engine::RectTransform& area = Require(fields.area);
    const Engine::RectTransform& target = Require(coins ? fields.coinTarget : fields.grolTarget);
    const Enemy* enemy = Require(fields.levelInformation).ShownEnemy();
    const Engine::Camera* camera = Engine::Camera::Main();
    // Returns before _lastKill is cleared, so LastKillTexts keeps the previous texts when nothing
    // can be shown.
    if (!enemy || !camera) return;
    if (_frame != Engine::Time::FrameCount()) _lastKill.clear(); // the payouts of one kill share a frame
    _frame = Engine::Time::FrameCount();
    const Engine::Vector3 screen = camera->WorldToScreenPoint(enemy->GetTransform().Position());
    Engine::Vector2 from = AreaPointOfScreen(area, {screen.x, screen.y});
    // The size is read before this text is added: the first pop-up starts at the enemy, the second
    // 70 units lower and the third 140.
    from.y -= StackGap * static_cast<float>(_lastKill.size());
    _lastKill.push_back(TextOf(amount));
    _labels.Launch(Require(coins ? fields.coinPool : fields.grolPool), _lastKill.back(),
                   {from, CentreInArea(area, target), fields.seconds}, area, fields.ceiling.Get());
}

void RewardPopups::OnCloned(const Engine::CloneMap& map) {
    map.Remap(fields.levelInformation);
    map.Remap(fields.coinPool);
    map.Remap(fields.grolPool);
    map.Remap(fields.area);
    map.Remap(fields.coinTarget);
    map.Remap(fields.grolTarget);
    map.Remap(fields.ceiling);
}

} // namespace Idle::Game::UI
