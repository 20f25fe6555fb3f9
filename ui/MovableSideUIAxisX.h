#pragma once

#include "ui/MovableSideUI.h"

namespace Idle::Game::UI {

// A panel that rests to the left of its shown place by its own width; its activity never changes.
class MovableSideUIAxisX final : public MovableSideUI {
public:
    void Awake() override;
    void Move(std::function<void()> callback) override;
    void MoveToStart(std::function<void()> callback) override;
};

} // namespace Idle::Game::UI
