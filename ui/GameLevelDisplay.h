#pragma once

#include "core/IObserverBase.h"
#include "core/SecureInt.h"
#include "engine/Component.h"
#include "engine/Graphic.h"
#include "ui/FollowingDisplay.h"

namespace Idle::Game::UI {

// Shows the level being played as plain decimal text; follows it exactly while enabled (shows
// Value at enable, then follows OnChange). A missing level, or a component that is not an
// observable level, is refused at enable with the null-reference message.
class GameLevelDisplay final
    : public FollowingDisplay<Engine::Component, VeskoLibrary::IObserverBase<SecureInt>, SecureInt> {
public:
    struct Fields {
        // The level flow's numbers: a component that implements IObserverBase<SecureInt> (GameLevel).
        Engine::Handle<Engine::Component> _gameLevel;
        Engine::Handle<Engine::TextLabel> _tmpCurrentLevel; // the label of the level
    };
    Fields fields;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
    [[nodiscard]] Engine::Handle<Engine::Component> SourceReference() const override {
        return fields._gameLevel;
    }
    [[nodiscard]] SecureInt
    CurrentValue(const VeskoLibrary::IObserverBase<SecureInt>& source) const override {
        return source.Value();
    }

private:
    // Shows the value an event carried.
    void Render(SecureInt value) override;
};

} // namespace Idle::Game::UI
