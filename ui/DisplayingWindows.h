#pragma once

#include "core/Enums.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Transform.h"
#include "ui/Window.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Idle::Game::UI {

// Whether a DisplayingWindows entry's window is a template copied at each press or a window of
// the scene opened itself.
enum class WindowReferenceType : std::int32_t { Template = 0, Link = 1 };

// Buttons that open windows directly, past the windows storage: each press of a Template entry
// opens a new copy of its template, each press of a Link entry opens its window again.
class DisplayingWindows final : public Engine::Component {
public:
    using WindowReferenceType = UI::WindowReferenceType;

    // One button and the window it opens.
    struct DataWindow {
        WindowReferenceType _windowReferenceType = WindowReferenceType::Template;
        Engine::Handle<Window> _window; // a template object or a window of the scene
        Engine::Handle<Engine::Button> _openWindowButton;
    };

    struct Fields {
        Engine::Handle<Engine::Transform> _canvasTransform; // parent of the copies
        std::vector<DataWindow> _listWindows;
    };
    Fields fields;

    // Follows each entry's button, in list order.
    void Awake() override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void Display(const DataWindow& entry) const;

    std::vector<Engine::ScopedConnection> _clicks;
};

} // namespace Idle::Game::UI

template <>
struct EnumMembers<Idle::Game::UI::WindowReferenceType> {
    using T = Idle::Game::UI::WindowReferenceType;
    static constexpr std::array<EnumMember<T>, 2> All{{{T::Template, "Template"}, {T::Link, "Link"}}};
};
