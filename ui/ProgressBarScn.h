#pragma once

#include "core/ScientificNotation.h"
#include "engine/Component.h"
#include "engine/Graphic.h"
#include "engine/Routine.h"

namespace Idle::Game::UI {

// Shows a big number as a fraction of MaxValue by an image's fill amount. An animated bar only
// ever falls: each fall runs for `_timeAnimation` seconds whatever its distance, and a rise is
// shown only when the value reaches MaxValue (the bar fills at once).
class ProgressBarScn final : public Engine::Component {
public:
    struct Fields {
        Engine::Handle<Engine::Image> _imgProgressBar; // the image whose fill amount is the bar
        bool _isAnimated = false;                      // whether falls are animated
        float _timeAnimation = 0.25f;                  // seconds per animated fall
    };
    Fields fields;

    // The value that fills the bar.
    [[nodiscard]] ScientificNotation MaxValue() const { return _maxValue; }
    // Sets the value that fills the bar; a value below 0 stores 0.
    void SetMaxValue(ScientificNotation value);

    // Shows value as a fraction of MaxValue (empty while MaxValue is 0, full from MaxValue up).
    void ChangeDisplay(ScientificNotation value);
    // Fills the bar completely and stops a running fall.
    void ResetProgress();

    // The running (or last) fill animation.
    [[nodiscard]] Engine::RoutineHandle RoutineAnimationBar() const { return _routineAnimationBar; }

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    // The authored image; refused when missing.
    [[nodiscard]] Engine::Image& Bar() const;
    // Lowers the fill linearly towards end, one step per frame, starting in this frame.
    Engine::Routine AnimateBar(float end);
    // The fall's end result at once, for a bar that cannot run a routine or has no duration.
    void FallTo(float end);

    Engine::RoutineHandle _routineAnimationBar;
    ScientificNotation _maxValue;
};

} // namespace Idle::Game::UI
