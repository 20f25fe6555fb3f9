/*
 * Switches a health bar's sprites and tag between an ordinary and a boss look. Apply works out the
 * wanted look on enabling and at each new enemy while enabled, and touches the images only when it
 * differs from the last one applied.
 */
#include "ui/BossHealthBarLook.h"

namespace Idle::Game::UI {

void BossHealthBarLook::OnEnable() {
    Apply();
    if (EnemyHealth* health = fields.enemyHealth.Get())
        _newEnemies = health->OnInitialized.Connect([this](ScientificNotation) { Apply(); });
}

void BossHealthBarLook::OnDisable() {
    _newEnemies.Disconnect();
}

void BossHealthBarLook::Apply() {
    const LevelInformation* flow = fields.levelInformation.Get();
    const bool boss = flow && flow->IsBoss() && flow->Phase() != EnemyPhase::None;
    // _boss starts empty, which equals neither true nor false, so the first call sets the look in
    // either case.
    if (_boss == boss) return; // the sprites change only when the look does
    _boss = boss;
    if (Engine::Image* fill = fields.fill.Get())
        fill->SetSprite(boss ? fields.bossFillSprite : fields.fillSprite);
    if (Engine::Image* frame = fields.frame.Get())
        frame->SetSprite(boss ? fields.bossFrameSprite : fields.frameSprite);
    if (Engine::GameObject* tag = fields.bossTag.Get()) tag->SetActive(boss);
}

void BossHealthBarLook::OnCloned(const Engine::CloneMap& map) {
    map.Remap(fields.levelInformation);
    map.Remap(fields.enemyHealth);
    map.Remap(fields.fill);
    map.Remap(fields.frame);
    map.Remap(fields.bossTag);
}

} // namespace Idle::Game::UI
