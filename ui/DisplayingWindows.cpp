/*
 * Connects the listed buttons to their windows. A press opens the scene's own window or clones a
 * template under the canvas and opens the clone.
 */
#include "ui/DisplayingWindows.h"

#include "engine/GameObject.h"
#include "ui/Reference.h"

namespace Idle::Game::UI {

using VeskoLibrary::UI::Require;

void DisplayingWindows::Awake() {
    for (std::size_t i = 0; i < fields._listWindows.size(); ++i) {
        Engine::Button& button = Require(fields._listWindows[i]._openWindowButton);
        // The handler keeps the index and looks the entry up at the press, so the list must not
        // shrink or be reordered afterwards.
        _clicks.push_back(button.OnClick.Connect([this, i] { Display(fields._listWindows[i]); }));
    }
}

void DisplayingWindows::Display(const DataWindow& entry) const {
    Window& window = Require(entry._window);
    if (entry._windowReferenceType == WindowReferenceType::Link) {
        window.Open(nullptr);
        return;
    }
    Window& copy = Engine::Clone(window, fields._canvasTransform.Get());
    copy.GetGameObject().SetActive(false);
    copy.Open(nullptr);
}

void DisplayingWindows::OnCloned(const Engine::CloneMap& map) {
    map.Remap(fields._canvasTransform);
    for (DataWindow& entry : fields._listWindows) {
        map.Remap(entry._window);
        map.Remap(entry._openWindowButton);
    }
}

} // namespace Idle::Game::UI
