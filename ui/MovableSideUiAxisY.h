#pragma once

#include "core/Enums.h"
#include "ui/MovableSideUI.h"

#include <array>

namespace Idle::Game::UI {

// A panel that slides up or down by `_offset` to be shown; it is active only from the start of
// Move to the end of MoveToStart.
class MovableSideUiAxisY final : public MovableSideUI {
public:
    // The direction in which Move slides the panel.
    using MoveType = MovableSideUIMoveType;

    void Awake() override;
    // Activates the panel, then slides it to its shown place.
    void Move(std::function<void()> callback) override;
    // Slides the panel back; on arrival deactivates it, then runs callback.
    void MoveToStart(std::function<void()> callback) override;
};

} // namespace Idle::Game::UI

template <>
struct EnumMembers<Idle::Game::UI::MovableSideUIMoveType> {
    using T = Idle::Game::UI::MovableSideUIMoveType;
    static constexpr std::array<EnumMember<T>, 2> All{{{T::Up, "Up"}, {T::Down, "Down"}}};
};
