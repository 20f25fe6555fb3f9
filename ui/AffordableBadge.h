#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"

#include <functional>
#include <vector>

namespace Idle::Game::UI {

// A badge on a window's bar button, shown while the window holds something the player can afford.
// The window gives it the test and the events after which the answer may change (balances, prices);
// it asks again only then, never each frame.
class AffordableBadge final : public Engine::Component {
public:
    struct Fields {
        Engine::Handle<Engine::GameObject> badge; // shown or hidden
    };
    Fields fields;

    // The question to ask; asks it at once.
    void SetTest(std::function<bool()> affordable);
    // Keeps a connection that calls Refresh, for as long as the badge lives.
    void Keep(Engine::ScopedConnection connection) { _connections.push_back(std::move(connection)); }
    // Shows the badge exactly when the test says so.
    void Refresh();

protected:
    void OnCloned(const Engine::CloneMap& map) override { map.Remap(fields.badge); }

private:
    std::function<bool()> _affordable;
    std::vector<Engine::ScopedConnection> _connections;
};

} // namespace Idle::Game::UI
