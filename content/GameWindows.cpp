/*
 * Builds the windows on two canvases and gathers their handles in one struct. The sliding windows
 * share the heads-up canvas with the bar, while the others go on a canvas with sorting order 1,
 * drawn over it. The bar and the settings button come last because they are handed the filled
 * struct.
 */
#include "content/GameWindows.h"

#include "content/ReturnWindowBuilder.h"
#include "content/SettingsWindowBuilder.h"
#include "content/ShopWindowBuilder.h"
#include "content/WindowButtons.h"
#include "content/WindowFrame.h"

namespace Idle::Content {

GameWindows BuildGameWindows(Engine::Transform& hudCanvas, const Hud& hud) {
    using Engine::GameObject;
    namespace GameUI = Idle::Game::UI;
    GameWindows windows;
    // In the heads-up canvas before the bar, so that they slide out from behind it.
    windows.turrets =
        &AddSlidingWindow<GameUI::ArmamentWindow>(hudCanvas, "Turrets", "Window_Turrets", windows.turretRows);
    windows.modules =
        &AddSlidingWindow<GameUI::ModulesWindow>(hudCanvas, "Modules", "Window_Modules", windows.moduleRows);
    windows.catalysts = &AddSlidingWindow<GameUI::CatalystsWindow>(hudCanvas, "Catalysts", "Window_Catalysts",
                                                                   windows.catalystRows);

    GameObject& canvas = CreateHudCanvas(1, WindowsCanvasName);
    windows.shop = &BuildShopWindow(canvas.GetTransform());
    windows.returnWindow = &BuildReturnWindow(canvas.GetTransform());
    GameObject& popups = UiObject("Popups", canvas.GetTransform(), Fill());
    windows.career = BuildCareerWindows(popups.GetTransform());
    windows.settingsTemplate = &AddSettingsTemplate(popups.GetTransform(), windows.career);
    GameObject& block = UiObject(BlockPanelName, canvas.GetTransform(), Fill()); // last: above everything
    // Invisible, but it takes presses, so while active it keeps them from everything beneath. It
    // therefore has to start inactive.
    AddImage(block, "", ClearColor, true);
    block.SetActive(false);
    auto& storage = canvas.AddComponent<GameUI::WindowsStorage>();
    storage.fields._blockPanel = &block;
    windows.storage = &storage;
    // Set only now because the storage is created after the return window.
    windows.returnWindow->away._windowsStorage = &storage;

    BuildWindowBar(hudCanvas, windows);
    BuildSettingsButton(canvas, popups.GetTransform(), hud, windows);
    return windows;
}

} // namespace Idle::Content
