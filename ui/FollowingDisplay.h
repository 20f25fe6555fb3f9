#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "services/ILocalizationItem.h"
#include "ui/Reference.h"

namespace Idle::Game::UI {

// A display that follows one source's OnChange while enabled: it shows the source's current value
// at enable, then every value the source raises, and at disable leaves the source it subscribed to,
// whatever the fields say by then; a change of language or notation shows the value again. Held is the scene
// object the authored reference names; Source is what that object offers (OnChange and a current value), the
// same class or an interface of it. Subclasses keep their own `fields` (cloning copies them) and remap them
// in OnCloned.
template <class Held, class Source, class Value>
class FollowingDisplay : public Engine::Component, public ILocalizationItem {
public:
    // Shows the current value at once, then follows OnChange. A missing source, or an object that
    // does not offer one, is refused with the null-reference message.
    void OnEnable() override {
        const Engine::Handle<Held> reference = SourceReference();
        Source* source = SourceOf(reference);
        if (!source) VeskoLibrary::UI::RefuseMissingReference();
        Render(CurrentValue(*source));
        _subscription = source->OnChange.Connect(this, &FollowingDisplay::Render);
        _followed = reference;
    }

    // Stops following the source.
    void OnDisable() override {
        _subscription.Disconnect();
        _followed = {};
    }

    // Shows the followed source's value again, in the language's numbers and the chosen notation.
    void ChangeLocalization() override {
        if (Source* source = SourceOf(_followed)) Render(CurrentValue(*source));
    }

protected:
    // The source the authored fields name now.
    [[nodiscard]] virtual Engine::Handle<Held> SourceReference() const = 0;
    // The value to show at enable, before any change arrives.
    [[nodiscard]] virtual Value CurrentValue(const Source& source) const = 0;
    // Shows a value (the current one, or one an event carried).
    virtual void Render(Value value) = 0;

private:
    // The source behind a handle, or nullptr when it is gone or offers none.
    [[nodiscard]] static Source* SourceOf(const Engine::Handle<Held>& reference) {
        return dynamic_cast<Source*>(reference.Get());
    }

    Engine::ScopedConnection _subscription; // to the source followed now, whatever the fields say later
    Engine::Handle<Held> _followed;         // that source's object, while enabled
};

} // namespace Idle::Game::UI
