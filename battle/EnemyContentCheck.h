#pragma once

namespace Idle::Game::Data {

// Checks the enemy data assets under the content root before a game starts, so that a fault is
// found at the start and named by its file and field rather than met at the first kill or the first
// boss level: every asset must read, the ordinary enemies must open a drawable enemy at level 1, the
// bosses one by the first boss level, and every drop group must have a drop of weight above 0.
// Throws DataAssetError.
void CheckEnemyContent();

} // namespace Idle::Game::Data
