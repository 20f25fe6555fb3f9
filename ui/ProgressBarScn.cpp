#include "ui/ProgressBarScn.h"

#include "engine/Time.h"
#include "ui/Reference.h"

#include <algorithm>
#include <cmath>

namespace Idle::Game::UI {

namespace {

// ratio's mantissa x 10^order, computed in double and narrowed to the fill's float.
float FractionOf(ScientificNotation ratio) {
    return static_cast<float>(ratio.Mantissa() * std::pow(10.0, ratio.Order()));
}

} // namespace

void ProgressBarScn::SetMaxValue(ScientificNotation value) {
    _maxValue = value < ScientificNotation() ? ScientificNotation() : value;
}

void ProgressBarScn::ChangeDisplay(ScientificNotation value) {
    Engine::Image& bar = Bar();
    if (_maxValue.IsZero()) {
        bar.SetFillAmount(0);
        return;
    }
    if (value >= _maxValue) {
        ResetProgress();
        return;
    }
    // The image keeps its fill within [0, 1]; an end outside it could never be reached.
    const float end = std::clamp(FractionOf(value / _maxValue), 0.0f, 1.0f);
    if (!fields._isAnimated) {
        bar.SetFillAmount(end);
        return;
    }
    if (_routineAnimationBar.IsSet()) StopRoutine(_routineAnimationBar);
    if (fields._timeAnimation <= 0 || !IsActiveAndEnabled()) {
        // No duration would make the speed infinite and empty the bar; an inactive bar cannot
        // run routines. Both show where the fall would end.
        FallTo(end);
        return;
    }
    _routineAnimationBar = StartRoutine(AnimateBar(end));
}

void ProgressBarScn::ResetProgress() {
    Bar().SetFillAmount(1);
    if (_routineAnimationBar.IsSet()) StopRoutine(_routineAnimationBar);
}

void ProgressBarScn::OnCloned(const Engine::CloneMap& map) {
    map.Remap(fields._imgProgressBar);
}

Engine::Image& ProgressBarScn::Bar() const {
    return VeskoLibrary::UI::Require(fields._imgProgressBar);
}

void ProgressBarScn::FallTo(float end) {
    Engine::Image& bar = Bar();
    if (bar.FillAmount() > end) bar.SetFillAmount(end);
}

Engine::Routine ProgressBarScn::AnimateBar(float end) {
    // The image may be destroyed between frames: look it up again at every step.
    const Engine::Handle<Engine::Image> image = fields._imgProgressBar;
    const float speed = (Bar().FillAmount() - end) / fields._timeAnimation;
    while (image && image->FillAmount() > end) {
        const float fill = image->FillAmount();
        const float next = fill - speed * Engine::Time::DeltaTime();
        // A step below the float resolution near the end would leave the fill where it is forever.
        image->SetFillAmount(next == fill && speed * Engine::Time::DeltaTime() > 0 ? end : next);
        co_await Engine::NextFrame{};
    }
}

} // namespace Idle::Game::UI
