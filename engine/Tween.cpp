/*
 * Interpolates properties of engine objects over time. A helper in Tweens wraps its target in a
 * track and hands it, stamped with the current frame number, to the installed Tweener, which keeps
 * it as an entry in a vector. On each Step an entry gathers time, has its track take the start
 * value once its delay has passed, and then applies eased fractions until its loops are used up.
 * Tween handles hold just an id and look the entry up on every call. Ending or killing a tween
 * merely flags the entry; the flagged ones are erased at the end of Step, so indices stay valid
 * during it.
 */
#include "engine/Tween.h"

#include "engine/Canvas.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace Engine {
namespace {

// Not owned. While it is null, calls on Tween handles quietly do nothing, whereas Tweener::Current
// throws.
Tweener* installedTweener = nullptr;

// Durations add up frame times in floating point; a tween that is due up to rounding is due.
constexpr double TimeTolerance = 1e-6;

template <class T>
class TargetTrack : public Tweener::Track {
public:
    explicit TargetTrack(T& target) : _target(&target) {}
    [[nodiscard]] ObjectId Target() const override { return _target.Id(); }

protected:
    // Tested again in every Begin and Apply, because the target may be destroyed between two
    // frames.
    Handle<T> _target;
};

// These overloads give both target types one way to read alpha, so a single AlphaTrack template
// serves them.
float AlphaOf(const CanvasGroup& group) {
    return group.Alpha();
}
float AlphaOf(const Graphic& graphic) {
    return graphic.GetColor().a;
}

// Fades a canvas group or a graphic; both take SetAlpha.
template <class T>
class AlphaTrack final : public TargetTrack<T> {
public:
    AlphaTrack(T& target, float to) : TargetTrack<T>(target), _to(to) {}
    bool Begin() override {
        // The base class depends on T, so _target is found only through this->.
        if (!this->_target) return false;
        _from = AlphaOf(*this->_target);
        return true;
    }
    bool Apply(float eased) override {
        if (!this->_target) return false;
        this->_target->SetAlpha(Lerp(_from, _to, eased));
        return true;
    }

private:
    float _from = 0;
    float _to;
};

// Each axis runs from its own start to the shared end value: from (1, 2, 1) to 3, an eased
// fraction of 0.5 gives (2, 2.5, 2).
class ScaleTrack final : public TargetTrack<Transform> {
public:
    ScaleTrack(Transform& transform, float to) : TargetTrack(transform), _to(to) {}
    bool Begin() override {
        if (!_target) return false;
        _from = _target->LocalScale();
        return true;
    }
    bool Apply(float eased) override {
        if (!_target) return false;
        _target->SetLocalScale(
            {Lerp(_from.x, _to, eased), Lerp(_from.y, _to, eased), Lerp(_from.z, _to, eased)});
        return true;
    }

private:
    Vector3 _from;
    float _to;
};

class AnchoredTrack final : public TargetTrack<RectTransform> {
public:
    AnchoredTrack(RectTransform& rect, float to, bool vertical)
        : TargetTrack(rect), _to(to), _vertical(vertical) {}
    bool Begin() override {
        if (!_target) return false;
        _from = _vertical ? _target->AnchoredPosition().y : _target->AnchoredPosition().x;
        return true;
    }
    bool Apply(float eased) override {
        if (!_target) return false;
        // Read afresh on every step so that only one axis is overwritten; an x and a y tween can
        // then run on the same rectangle together.
        Vector2 position = _target->AnchoredPosition();
        (_vertical ? position.y : position.x) = Lerp(_from, _to, eased);
        _target->SetAnchoredPosition(position);
        return true;
    }

private:
    float _from = 0;
    float _to;
    bool _vertical;
};

class RotateAddTrack final : public TargetTrack<Transform> {
public:
    RotateAddTrack(Transform& transform, Vector3 degrees) : TargetTrack(transform), _degrees(degrees) {}
    bool Begin() override {
        if (!_target) return false;
        _from = _target->LocalRotation();
        return true;
    }
    bool Apply(float eased) override {
        if (!_target) return false;
        // Scales the angles and applies them to the stored start rotation, so nothing accumulates
        // from frame to frame and full turns work: 360 degrees at 0.5 is a half turn.
        _target->SetLocalRotation(_from * Quaternion::Euler(_degrees * eased));
        return true;
    }

private:
    Quaternion _from;
    Vector3 _degrees;
};

Tween Start(std::unique_ptr<Tweener::Track> track, float duration) {
    return Tweener::Current().Add(std::move(track), duration, Time::FrameCount());
}

} // namespace

// Clamping matters because the tolerance in Advance can pass a fraction slightly below 0. At t =
// 0.5 OutQuad gives 0.5 * 1.5 = 0.75, while the two halves of InOutQuad meet at 0.5.
float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::Default:
    case Ease::OutQuad:
        return t * (2 - t);
    case Ease::InOutQuad:
        return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::OutCubic:
        return 1 - (1 - t) * (1 - t) * (1 - t);
    case Ease::InOutSine:
        return 0.5f * (1 - std::cos(std::numbers::pi_v<float> * t));
    }
    return t;
}

// Elapsed time includes the delay, which Advance subtracts: with a delay of 0.5 and a duration of
// 1, 0.75 seconds elapsed is a fraction of 0.25.
Tween& Tween::SetDelay(float seconds) {
    if (Tweener::Entry* e = installedTweener ? installedTweener->Find(_id) : nullptr) e->delay = seconds;
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (Tweener::Entry* e = installedTweener ? installedTweener->Find(_id) : nullptr) e->ease = ease;
    return *this;
}

// Advance counts a loop before comparing, so 0 plays once just like 1; any negative count is
// endless.
Tween& Tween::SetLoops(int loops) {
    if (Tweener::Entry* e = installedTweener ? installedTweener->Find(_id) : nullptr) e->loops = loops;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (Tweener::Entry* e = installedTweener ? installedTweener->Find(_id) : nullptr) {
        e->onComplete = std::move(callback);
    }
    return *this;
}

// Sets only the flag: Find stops seeing the entry at once, and the next erase in Step removes it.
void Tween::Kill() {
    if (Tweener::Entry* e = installedTweener ? installedTweener->Find(_id) : nullptr) e->finished = true;
}

// A default handle has id 0, which is never active because ids start at 1.
bool Tween::IsActive() const {
    return installedTweener && installedTweener->Find(_id) != nullptr;
}

namespace Tweens {

Tween FadeAlpha(CanvasGroup& group, float to, float duration) {
    return Start(std::make_unique<AlphaTrack<CanvasGroup>>(group, to), duration);
}

Tween FadeAlpha(Graphic& graphic, float to, float duration) {
    return Start(std::make_unique<AlphaTrack<Graphic>>(graphic, to), duration);
}

Tween ScaleTo(Transform& transform, float to, float duration) {
    return Start(std::make_unique<ScaleTrack>(transform, to), duration);
}

Tween MoveAnchoredX(RectTransform& rect, float to, float duration) {
    return Start(std::make_unique<AnchoredTrack>(rect, to, false), duration);
}

Tween MoveAnchoredY(RectTransform& rect, float to, float duration) {
    return Start(std::make_unique<AnchoredTrack>(rect, to, true), duration);
}

Tween RotateLocalAxisAdd(Transform& transform, Vector3 degrees, float duration) {
    return Start(std::make_unique<RotateAddTrack>(transform, degrees), duration);
}

int KillAll(const Object& target) {
    return Tweener::Current().KillAll(target.Id());
}

} // namespace Tweens

Tweener& Tweener::Current() {
    if (!installedTweener) throw std::logic_error("no engine application is running");
    return *installedTweener;
}

Tweener* Tweener::Install(Tweener* tweener) {
    Tweener* previous = installedTweener;
    installedTweener = tweener;
    return previous;
}

Tween Tweener::Add(std::unique_ptr<Track> track, float duration, std::uint64_t frame) {
    Entry entry;
    entry.id = _nextId++;
    entry.track = std::move(track);
    // A negative duration becomes zero, which Advance treats as reaching the end at once.
    entry.duration = std::max(0.0f, duration);
    entry.startFrame = frame;
    _entries.push_back(std::move(entry));
    return Tween(_entries.back().id);
}

// The pointer goes into the vector, so use it before anything adds or erases entries.
Tweener::Entry* Tweener::Find(std::uint64_t id) {
    for (Entry& e : _entries) {
        if (e.id == id && !e.finished) return &e;
    }
    return nullptr;
}

void Tweener::Step(std::uint64_t frame, float deltaTime) {
    // Callbacks may add entries during the loop. The fixed count leaves those for a later frame,
    // and indexing survives a reallocation where iterators would not.
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A tween started in frame 10 first moves in frame 11, whether it was added before or
        // after the step of frame 10.
        if (!_entries[i].finished && _entries[i].startFrame < frame) Advance(i, deltaTime);
    }
    std::erase_if(_entries, [](const Entry& e) { return e.finished; });
}

void Tweener::Advance(std::size_t index, double deltaTime) {
    Entry& e = _entries[index];
    e.elapsed += deltaTime;
    if (e.elapsed + TimeTolerance < e.delay) return;
    // Begin runs once, not once per loop, so every loop replays from the same start value.
    if (!e.begun) {
        e.begun = true;
        if (!e.track->Begin()) {
            e.finished = true;
            return;
        }
    }
    double t = e.duration <= 0 ? 1 : (e.elapsed - e.delay) / e.duration;
    // One long frame may end several loops. With duration 0.5, three loops, no delay and 1.2
    // seconds elapsed, t goes 2.4, 1.4, 0.4; two loops are counted and 0.4 is then eased and
    // applied.
    while (t + TimeTolerance >= 1) {
        // Passes exactly 1 so that the loop lands on the end value despite rounding in t.
        if (!e.track->Apply(1.0f)) {
            e.finished = true;
            return;
        }
        ++e.loopsDone;
        if (e.loops >= 0 && e.loopsDone >= e.loops) {
            // Set before the callback runs, so inside it the tween already reads as inactive and
            // KillAll does not count it.
            e.finished = true;
            // The callback may start tweens and so move the vector: do not touch e afterwards.
            const std::function<void()> callback = std::move(e.onComplete);
            if (callback) callback();
            return;
        }
        // Finite counts stop here too: a zero-length tween with three loops needs three steps.
        if (e.duration <= 0) return; // an endless zero-length tween ends one loop per frame
        e.elapsed -= e.duration;
        t = (e.elapsed - e.delay) / e.duration;
    }
    if (!e.track->Apply(Evaluate(e.ease, static_cast<float>(t)))) e.finished = true;
}

int Tweener::KillAll(ObjectId target) {
    int killed = 0;
    for (Entry& e : _entries) {
        if (!e.finished && e.track->Target() == target) {
            e.finished = true;
            ++killed;
        }
    }
    return killed;
}

// Flagged entries remain in the vector until Step erases them, so its size could be too high.
std::size_t Tweener::Count() const {
    return static_cast<std::size_t>(
        std::count_if(_entries.begin(), _entries.end(), [](const Entry& e) { return !e.finished; }));
}

} // namespace Engine
