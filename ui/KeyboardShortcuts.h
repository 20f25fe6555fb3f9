#pragma once

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "ui/WindowsStorage.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Idle::Game::UI {

// The keyboard's way through the interface: a key presses its button as a click on its middle would
// (the level arrows, the window bar's buttons; not while a pop-up covers it), 1 to 6 choose the purchase
// multiplier's quantity, a key of a pop-up opens or closes it, and Escape closes the window on top or, with none open, opens the settings. Nothing
// answers while the block panel covers the interface.
class KeyboardShortcuts final : public Engine::Component {
public:
    // A key and the button it presses.
    struct ButtonKey {
        std::string key; // by its engine name ("left", "t")
        Engine::Handle<Engine::Button> button;
    };

    // A key and the pop-up it opens (or, while open, closes).
    struct WindowKey {
        std::string key;
        Engine::Handle<Window> window;
    };

    struct Fields {
        std::vector<ButtonKey> buttons;
        std::vector<WindowKey> windows;
        Engine::Handle<WindowsStorage> windowsStorage; // the window bar's open window, the block panel
        Engine::Handle<Engine::Transform> popups;      // parent of the pop-ups opened past the storage
        Engine::Handle<Engine::Button> settingsButton; // what Escape presses with no window open
    };
    Fields fields;

    // The keys that choose the purchase multiplier, by the quantity's index in its cycle.
    static constexpr const char* MultiplierKeys[] = {"1", "2", "3", "4", "5", "6"};

    // Raised with the index (0 to 5) of the quantity that a key chose.
    Engine::Event<std::size_t> OnChooseMultiplier;

    // The window that Escape would close: the last open pop-up, else the storage's window, else nullptr.
    [[nodiscard]] Window* TopWindow() const;

    void Update() override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    [[nodiscard]] bool Blocked() const;
    [[nodiscard]] static bool Reachable(const Engine::Button& button);
    void Escape();
};

} // namespace Idle::Game::UI
