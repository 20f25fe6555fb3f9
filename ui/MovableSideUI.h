#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/RectTransform.h"
#include "engine/Tween.h"

#include <cstdint>
#include <functional>

namespace Idle::Game::UI {

// The direction in which a vertical panel slides to be shown (MovableSideUiAxisY::MoveType).
enum class MovableSideUIMoveType : std::int32_t { Up = 0, Down = 1 };

// A panel that slides along one axis between its resting place and its shown place. Both places
// are taken once, when the component is created.
class MovableSideUI : public Engine::Component {
public:
    // One field set for every kind, so that cloning (which copies `fields`) keeps them all; the
    // horizontal kind ignores `_offset` and `_moveType`.
    struct Fields {
        Engine::Handle<Engine::RectTransform> _sideUI; // the panel that moves
        int _offset = 0;                               // vertical distance; 0 takes the panel's height
        float _moveTime = 0.35f;                       // seconds per move
        MovableSideUIMoveType _moveType = MovableSideUIMoveType::Up; // vertical direction of Move
    };
    Fields fields;

    // Slides the panel to its shown place; callback (if set) runs when it arrives.
    virtual void Move(std::function<void()> callback) = 0;
    // Slides the panel back to its resting place; callback (if set) runs when it arrives.
    virtual void MoveToStart(std::function<void()> callback) = 0;

    // x: the resting coordinate on the kind's axis, y: the shown one.
    [[nodiscard]] Engine::Vector2 PositionMoving() const { return _positionMoving; }

protected:
    // The authored panel; refused when missing.
    [[nodiscard]] Engine::RectTransform& SideUI() const;
    // Starts the move of this panel, replacing a move still running: two moves fighting over one
    // coordinate would let the older one's completion (a deactivation) land after the newer began.
    void StartMove(Engine::Tween tween, std::function<void()> onArrived);
    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Vector2 _positionMoving;

private:
    Engine::Tween _moveTween;
};

} // namespace Idle::Game::UI
