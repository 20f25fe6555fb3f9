/*
 * Polls the keyboard once a frame and turns key presses into button clicks, window changes and
 * multiplier events. Update checks the block panel first, then handles buttons, pop-ups,
 * multiplier keys and Escape in that order. Escape picks its target through TopWindow, which
 * prefers the pop-ups to the storage's window.
 */
#include "ui/KeyboardShortcuts.h"

#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"

namespace Idle::Game::UI {

bool KeyboardShortcuts::Blocked() const {
    const WindowsStorage* storage = fields.windowsStorage.Get();
    const Engine::GameObject* panel = storage ? storage->fields._blockPanel.Get() : nullptr;
    return panel && panel->ActiveInHierarchy();
}

Window* KeyboardShortcuts::TopWindow() const {
    if (const Engine::Transform* popups = fields.popups.Get()) {
        // Later children are drawn above earlier ones.
        for (std::size_t i = popups->ChildCount(); i-- > 0;) {
            // Inactive children are closed pop-ups, and a child without a Window is passed over,
            // so the search goes on below it.
            const Engine::GameObject& child = popups->GetChild(i).GetGameObject();
            if (!child.ActiveInHierarchy()) continue;
            if (Window* window = child.GetComponent<Window>()) return window;
        }
    }
    const WindowsStorage* storage = fields.windowsStorage.Get();
    return storage ? storage->ActiveWindow() : nullptr;
}

bool KeyboardShortcuts::Reachable(const Engine::Button& button) {
    const Engine::RectTransform* rect = button.GetGameObject().GetRectTransform();
    // With no rect there is no middle to test, so the key is let through.
    if (!rect) return true;
    // A pop-up over the button would take a press there, so it takes the key too.
    const Engine::Graphic* top = Engine::EventSystem::RaycastTopmost(rect->WorldRect().Center());
    // The topmost graphic may be a child of the button, such as its caption, so the test is on
    // ancestry rather than on the button itself.
    return top && top->GetTransform().IsChildOf(button.GetTransform());
}

void KeyboardShortcuts::Update() {
    if (Blocked()) return;
    for (const ButtonKey& entry : fields.buttons) {
        if (!Engine::Input::GetKeyDown(entry.key)) continue;
        Engine::Button* button = entry.button.Get();
        if (button && Reachable(*button)) button->Click();
    }
    for (const WindowKey& entry : fields.windows) {
        Window* window = entry.window.Get();
        if (!window || !Engine::Input::GetKeyDown(entry.key)) continue;
        // The state is read at the press, so one key both opens and closes its pop-up.
        if (window->GetGameObject().ActiveInHierarchy())
            window->Close(nullptr);
        else
            window->Open(nullptr);
    }
    // The raised index counts from 0: key "1" raises 0 and key "6" raises 5.
    for (std::size_t i = 0; i < std::size(MultiplierKeys); ++i) {
        if (Engine::Input::GetKeyDown(MultiplierKeys[i])) OnChooseMultiplier.Raise(i);
    }
    // Comes last, so TopWindow already sees a window that another key opened or closed in this
    // frame.
    if (Engine::Input::GetKeyDown("escape")) Escape();
}

void KeyboardShortcuts::Escape() {
    Window* top = TopWindow();
    if (!top) {
        if (Engine::Button* settings = fields.settingsButton.Get()) settings->Click();
        return;
    }
    WindowsStorage* storage = fields.windowsStorage.Get();
    // The storage's own window has to be closed through the storage; a pop-up found under popups
    // closes itself.
    if (storage && storage->ActiveWindow() == top) {
        storage->CloseWindow(*top, nullptr); // behind the block panel, as the bar closes it
    } else {
        top->Close(nullptr);
    }
}

void KeyboardShortcuts::OnCloned(const Engine::CloneMap& map) {
    for (ButtonKey& entry : fields.buttons) map.Remap(entry.button);
    for (WindowKey& entry : fields.windows) map.Remap(entry.window);
    map.Remap(fields.windowsStorage);
    map.Remap(fields.popups);
    map.Remap(fields.settingsButton);
}

} // namespace Idle::Game::UI
