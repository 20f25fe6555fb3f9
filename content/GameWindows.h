#pragma once

#include "content/CareerWindows.h"
#include "content/Hud.h"
#include "engine/GameObject.h"
#include "ui/CenteredWindow.h"
#include "ui/DisplayingWindows.h"
#include "ui/RetractableDisplayingWindow.h"
#include "ui/SettingsWindow.h"
#include "ui/SlidingWindow.h"
#include "ui/WindowsStorage.h"
#include "upgrades/ArmamentWindow.h"
#include "upgrades/CatalystsWindow.h"
#include "upgrades/ModulesWindow.h"
#include "upgrades/ReturnWindow.h"
#include "upgrades/ShopWindow.h"

namespace Idle::Content {

// Names of the windows' objects, for input scripts and tests.
inline constexpr const char* TurretsButtonName = "Turrets Button";
inline constexpr const char* ModulesButtonName = "Modules Button";
inline constexpr const char* CatalystsButtonName = "Catalysts Button";
inline constexpr const char* ShopButtonName = "Shop Button";
inline constexpr const char* SettingsButtonName = "Settings Button";
inline constexpr const char* LanguageEnglishName = "Language English";
inline constexpr const char* LanguageRussianName = "Language Russian";
inline constexpr const char* NotationButtonName = "Notation Button"; // steps the notation of numbers
inline constexpr const char* FrameRateButtonName = "Frame Rate Button"; // steps the frame rate
inline constexpr const char* SoundSwitchName = "Sound Switch"; // the settings window's toggles
inline constexpr const char* SaveTransferResultName = "Save Transfer Result"; // how an export or import went
inline constexpr const char* MusicSwitchName = "Music Switch";
inline constexpr const char* ExportButtonName = "Export Button";
inline constexpr const char* ImportButtonName = "Import Button";
inline constexpr const char* ConfirmImportButtonName = "Confirm Import Button";
inline constexpr const char* CloseButtonName = "Close Button";
inline constexpr const char* WindowBarName = "Window Bar";
inline constexpr const char* WindowsCanvasName = "Windows Canvas";
inline constexpr const char* BlockPanelName = "Block Panel";
inline constexpr const char* SettingsTemplateName = "Settings Window";

// The windows of the game scene and the buttons that open them.
struct GameWindows {
    Engine::Handle<Game::UI::ArmamentWindow> turrets;
    Engine::Handle<Game::UI::ModulesWindow> modules;
    Engine::Handle<Game::UI::CatalystsWindow> catalysts;
    // The parents of the three windows' rows: scrolling lists that stack their rows from the top.
    Engine::Handle<Engine::Transform> turretRows;
    Engine::Handle<Engine::Transform> moduleRows;
    Engine::Handle<Engine::Transform> catalystRows;
    Engine::Handle<Game::UI::ShopWindow> shop;
    Engine::Handle<Game::UI::ReturnWindow> returnWindow; // after time away
    Engine::Handle<Game::UI::SettingsWindow> settingsTemplate; // copied at each press of Settings
    Engine::Handle<Game::UI::WindowsStorage> storage;
    Engine::Handle<Game::UI::RetractableDisplayingWindow> bar;
    Engine::Handle<Game::UI::DisplayingWindows> directButtons; // the settings button
    CareerWindows career; // relaunch, statistics and achievements, opened from the settings
};

// Builds, during a scene build, the windows over the heads-up display: the turret, module and
// catalyst windows that slide up from behind the window bar, each with a scrolling list for the
// rows that the windows' own set-up adds, the shop, the window of a return after time away, the settings window template with the language buttons,
// the bar of toggle buttons along the bottom edge, the settings button beside the level, and above everything
// the block panel of the windows storage.
GameWindows BuildGameWindows(Engine::Transform& hudCanvas, const Hud& hud);

} // namespace Idle::Content
