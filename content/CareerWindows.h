#pragma once

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/AchievementToast.h"
#include "game/AchievementsDisplay.h"
#include "game/RelaunchDisplay.h"
#include "game/StatisticsDisplay.h"
#include "ui/PopupWindow.h"

namespace Idle::Content {

// Names of the objects, for input scripts and tests.
inline constexpr const char* OpenRelaunchButtonName = "Open Relaunch Button"; // in the settings
inline constexpr const char* StatisticsButtonName = "Statistics Button";
inline constexpr const char* AchievementsButtonName = "Achievements Button";
inline constexpr const char* RelaunchButtonName = "Relaunch Button";                // in the relaunch window
inline constexpr const char* ConfirmRelaunchButtonName = "Confirm Relaunch Button"; // its confirmation
inline constexpr const char* AchievementToastName = "Achievement Toast";

// The relaunch, statistics and achievements windows and their displays, which the game scene
// hands the composition root and the relaunch once those exist.
struct CareerWindows {
    Engine::Handle<Game::UI::PopupWindow> relaunch;
    Engine::Handle<Game::UI::PopupWindow> statistics;
    Engine::Handle<Game::UI::PopupWindow> achievements;
    Engine::Handle<Game::RelaunchDisplay> relaunchDisplay;
    Engine::Handle<Game::RelaunchButton> askButton;
    Engine::Handle<Game::RelaunchButton> confirmButton;
    Engine::Handle<Game::StatisticsDisplay> statisticsDisplay;
    Engine::Handle<Game::AchievementsDisplay> achievementsDisplay;
};

// Builds the three windows under the pop-ups' parent, one row per achievement of the data.
CareerWindows BuildCareerWindows(Engine::Transform& popups);

// The settings window's row of buttons that open them.
void AddCareerButtons(Engine::Transform& content, const CareerWindows& windows);

// The toast of achievements over the heads-up display (under the windows' canvas).
Game::AchievementToast& BuildAchievementToast(Engine::Transform& hudCanvas);

// Hands the windows' displays, the buttons and the toast the composition root and the relaunch.
void WireCareerWindows(const CareerWindows& windows, Game::AchievementToast& toast,
                       Game::GameSceneInitializer& initializer, Game::Relauncher& relauncher);

} // namespace Idle::Content
