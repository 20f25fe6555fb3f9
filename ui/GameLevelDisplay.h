#pragma once

#include "core/IObserverBase.h"
#include "core/SecureInt.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Graphic.h"

namespace Idle::Game::UI {

// Shows the level being played as plain decimal text; follows it exactly while enabled.
class GameLevelDisplay final : public Engine::Component {
public:
    struct Fields {
        // The level flow's numbers: a component that implements IObserverBase<SecureInt> (GameLevel).
        Engine::Handle<Engine::Component> _gameLevel;
        Engine::Handle<Engine::TextLabel> _tmpCurrentLevel; // the label of the level
    };
    Fields fields;

    // Shows Value at once, then follows OnChange. A missing level, or a component that is not an
    // observable level, is refused with the null-reference message.
    void OnEnable() override;
    // Stops following the level.
    void OnDisable() override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    using LevelSource = VeskoLibrary::IObserverBase<SecureInt>;

    // The observable level behind a component handle, or nullptr.
    [[nodiscard]] static LevelSource* SourceOf(const Engine::Handle<Engine::Component>& reference);
    // Shows the value an event carried.
    void Render(SecureInt value);

    Engine::Handle<Engine::Component> _subscribed; // the level followed now, whatever the fields say later
    Engine::HandlerId _subscription = 0;
};

} // namespace Idle::Game::UI
