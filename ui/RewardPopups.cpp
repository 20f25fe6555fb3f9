#include "ui/RewardPopups.h"

#include "engine/Camera.h"
#include "engine/Time.h"
#include "ui/Reference.h"

namespace Idle::Game::UI {

using VeskoLibrary::UI::Require;

namespace {

constexpr float StackGap = 70; // canvas units between the pop-ups of one kill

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
    Follow();
}

void RewardPopups::OnDisable() {
    Unfollow();
}

void RewardPopups::Update() {
    const LevelInformation* flow = fields.levelInformation.Get();
    if (!flow || flow != _followed.Get() || flow->IssuingReward() != _issuer) Follow();
}

void RewardPopups::Follow() {
    Unfollow();
    LevelInformation* flow = fields.levelInformation.Get();
    IssuingReward* issuer = flow ? flow->IssuingReward() : nullptr;
    if (!issuer) return;
    _paid = issuer->OnPaid.Add(
        [self = Engine::Handle<RewardPopups>(this)](RewardType type, ScientificNotation amount) {
            if (self) self->Show(type, amount);
        });
    _followed = flow;
    _issuer = issuer;
}

void RewardPopups::Unfollow() {
    // An issuer that the level flow no longer holds is gone, and its handlers with it.
    LevelInformation* flow = _followed.Get();
    if (flow && flow->IssuingReward() == _issuer && _issuer) flow->IssuingReward()->OnPaid.Remove(_paid);
    _followed = {};
    _issuer = nullptr;
}

void RewardPopups::Show(RewardType type, ScientificNotation amount) {
    if (type != RewardType::Coins && type != RewardType::Grols) return;
    const bool coins = type == RewardType::Coins;
    const Engine::RectTransform& area = Require(fields.area);
    const Engine::RectTransform& target = Require(coins ? fields.coinTarget : fields.grolTarget);
    const Enemy* enemy = Require(fields.levelInformation).ShownEnemy();
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!enemy || !camera) return;
    if (_frame != Engine::Time::FrameCount()) _inFrame = 0;
    _frame = Engine::Time::FrameCount();
    const Engine::Vector3 screen = camera->WorldToScreenPoint(enemy->GetTransform().Position());
    Engine::Vector2 from = AreaPointOfScreen(area, {screen.x, screen.y});
    from.y -= StackGap * static_cast<float>(_inFrame++);
    _lastText = TextOf(amount);
    _labels.Launch(Require(coins ? fields.coinPool : fields.grolPool), _lastText,
                   {from, CentreInArea(area, target), fields.seconds});
}

void RewardPopups::OnCloned(const Engine::CloneMap& map) {
    map.Remap(fields.levelInformation);
    map.Remap(fields.coinPool);
    map.Remap(fields.grolPool);
    map.Remap(fields.area);
    map.Remap(fields.coinTarget);
    map.Remap(fields.grolTarget);
}

} // namespace Idle::Game::UI
