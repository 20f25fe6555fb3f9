#include "content/Keyboard.h"

#include "ui/Reference.h"
#include "upgrades/ArmamentWindow.h"
#include "upgrades/Multiplier.h"

namespace Idle::Content {

using VeskoLibrary::UI::Require;

Game::UI::KeyboardShortcuts& AddKeyboardShortcuts(Engine::GameObject& object, const Hud& hud,
                                                  const GameWindows& windows) {
    auto& shortcuts = object.AddComponent<Game::UI::KeyboardShortcuts>();
    shortcuts.fields.buttons = {{"left", hud.previousLevelButton}, {"right", hud.nextLevelButton}};
    // The window bar's buttons in their order along the bar: turrets, modules, catalysts, shop.
    const char* barKeys[] = {"t", "m", "c", "s"};
    const auto& bar = Require(windows.bar).fields._listWindows;
    for (std::size_t i = 0; i < bar.size() && i < std::size(barKeys); ++i)
        shortcuts.fields.buttons.push_back({barKeys[i], bar[i]._openWindowButton});
    shortcuts.fields.windows = {{"r", windows.career.relaunch}};
    const auto& direct = Require(windows.directButtons).fields;
    shortcuts.fields.windowsStorage = windows.storage;
    shortcuts.fields.popups = direct._canvasTransform;
    shortcuts.fields.settingsButton = direct._listWindows.front()._openWindowButton;
    // The multiplier lives in the turret window; the keys reach it only while it exists.
    const Engine::Handle<Game::UI::Multiplier> multiplier = Require(windows.turrets).fields._multiplier;
    shortcuts.OnChooseMultiplier.Add([multiplier](std::size_t index) {
        if (Game::UI::Multiplier* chosen = multiplier.Get()) chosen->Choose(index);
    });
    return shortcuts;
}

} // namespace Idle::Content
