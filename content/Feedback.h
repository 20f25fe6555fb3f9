#pragma once

#include "battle/GameLevel.h"
#include "battle/LevelInformation.h"
#include "content/BattleScene.h"
#include "content/Hud.h"
#include "engine/Transform.h"
#include "ui/BossBanner.h"
#include "ui/DamageNumbers.h"
#include "ui/KillFeedback.h"
#include "ui/RewardPopups.h"
#include "ui/TurretsOnField.h"

namespace Idle::Content {

// Names of the feedback layer's objects, for tests and scripts.
inline constexpr const char* FeedbackLayerName = "Feedback";
inline constexpr const char* BossBannerName = "Boss Banner";
inline constexpr const char* KillFlashName = "Kill Flash";

// What the feedback layer follows.
struct FeedbackSources {
    const BattleField& field;
    const Hud& hud;
    Game::LevelInformation& levelInformation;
    Game::GameLevel& gameLevel;
};

// Builds, during a scene build, the battle's feedback over the heads-up display (and under the
// windows): the damage numbers of taps, the coin and grol pop-ups of kills flying to the top bar, the
// shake and flash of a kill, the boss banner, the boss look of the health bar and the bought turrets
// around the enemy (returned, for the turret window to hand its turrets to).
Game::UI::TurretsOnField& BuildFeedback(Engine::Transform& hudCanvas, const FeedbackSources& sources);

} // namespace Idle::Content
