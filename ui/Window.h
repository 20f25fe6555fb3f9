#pragma once

#include "ui/AffordableBadge.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Graphic.h"
#include "services/ILocalizationItem.h"

#include <functional>
#include <string>

namespace Idle::Game::UI {

// What every window's scene data sets. The authored fields of a kind of window derive from this,
// so that cloning the kind (which copies its `fields`) keeps these too.
struct WindowFields {
    Engine::Handle<Engine::TextLabel> _tmpNameWindow;  // shows the title
    std::string _keyLocalizationNameWindow;            // the title's localisation key
    Engine::Handle<Engine::Button> _closeWindowButton; // the window's own close button
    Engine::Handle<AffordableBadge> _badge;            // on its bar button; optional
};

// A panel that the player opens over the play field, with a localised title and a close button.
class Window : public Engine::Component, public ILocalizationItem {
public:
    // Raised when the window closes (at the start or the end of its close, by kind).
    Engine::Event<> OnCloseWindow;

    // Shows the title and follows the close button, whose click closes with no callback. Kinds
    // that override it call it first.
    void Awake() override;

    // Shows the window; callback (if set) runs when the opening animation is complete.
    virtual void Open(std::function<void()> callback) = 0;
    // Runs callback (if set), then raises OnCloseWindow. Kinds that animate override it.
    virtual void Close(std::function<void()> callback);
    // Shows the title in the current language.
    void ChangeLocalization() override;

    [[nodiscard]] const std::string& KeyLocalizationNameWindow() const {
        return _windowFields->_keyLocalizationNameWindow;
    }

protected:
    // `fields` is the kind's own authored field struct (built after this base, used only later).
    explicit Window(WindowFields& fields) : _windowFields(&fields) {}
    // Kinds that override it call it too.
    void OnCloned(const Engine::CloneMap& map) override;

private:
    WindowFields* _windowFields;
    Engine::ScopedConnection _closeClick;
};

} // namespace Idle::Game::UI
