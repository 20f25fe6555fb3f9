#pragma once

#include "engine/Math.h"
#include "engine/Object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class CanvasGroup;
class Graphic;
class RectTransform;
class Transform;

// Easing curves; Default is the tweening facility's default (ease out, quadratic).
enum class Ease : std::uint8_t { Default, Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutSine };

// The eased fraction of a linear fraction t from 0 to 1.
float Evaluate(Ease ease, float t);

// A handle to one running tween; setters on a finished or killed tween do nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::uint64_t id) : _id(id) {}

    // Waits this long (seconds of game time) before the tween begins; the start value is taken
    // when it begins.
    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    // Plays the tween this many times, each from its start value again (-1: forever).
    Tween& SetLoops(int loops);
    // Called once after the last loop has reached its end value (never for a killed tween or one
    // whose target has gone).
    Tween& OnComplete(std::function<void()> callback);
    // Stops the tween where it is, without completing it.
    void Kill();
    // Whether the tween is still running.
    [[nodiscard]] bool IsActive() const;
    [[nodiscard]] std::uint64_t Id() const { return _id; }

private:
    std::uint64_t _id = 0;
};

// Starting tweens on engine objects. A tween steps once per frame from the frame after it was
// started; one whose target has been destroyed ends itself without completing.
namespace Tweens {

// Fades a canvas group's alpha to a value.
Tween FadeAlpha(CanvasGroup& group, float to, float duration);
// Fades a graphic's colour alpha to a value (red, green and blue kept).
Tween FadeAlpha(Graphic& graphic, float to, float duration);
// Scales the local scale uniformly to a value on all axes.
Tween ScaleTo(Transform& transform, float to, float duration);
// Moves the anchored position's x to a value.
Tween MoveAnchoredX(RectTransform& rect, float to, float duration);
// Moves the anchored position's y to a value.
Tween MoveAnchoredY(RectTransform& rect, float to, float duration);
// Turns the object by degrees about its own local x, y and z axes over the duration.
Tween RotateLocalAxisAdd(Transform& transform, Vector3 degrees, float duration);
// Kills every tween of a target (transform, rectangle or component) without completing them;
// returns how many there were.
int KillAll(const Object& target);

} // namespace Tweens

// Runs the tweens of the running application.
class Tweener {
public:
    // A tween's effect on its target: Begin takes the start value, Apply sets the eased
    // fraction; both return false once the target has gone.
    struct Track {
        virtual ~Track() = default;
        virtual bool Begin() = 0;
        virtual bool Apply(float eased) = 0;
        [[nodiscard]] virtual ObjectId Target() const = 0;
    };

    Tweener() = default;
    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;

    // The tweener of the running application; throws std::logic_error when none runs.
    static Tweener& Current();
    // Installs the tweener the helpers reach (nullptr removes it); returns the previous one.
    static Tweener* Install(Tweener* tweener);

    // Starts a tween of a track over a duration.
    Tween Add(std::unique_ptr<Track> track, float duration, std::uint64_t frame);
    // Advances every tween begun before this frame by the frame's duration.
    void Step(std::uint64_t frame, float deltaTime);
    // Kills all tweens of a target.
    int KillAll(ObjectId target);
    // How many tweens are running.
    [[nodiscard]] std::size_t Count() const;

private:
    friend class Tween;
    struct Entry {
        std::uint64_t id = 0;
        std::unique_ptr<Track> track;
        double duration = 0;
        double delay = 0;
        double elapsed = 0;
        Ease ease = Ease::Default;
        int loops = 1;
        int loopsDone = 0;
        bool begun = false;
        bool finished = false;
        std::uint64_t startFrame = 0;
        std::function<void()> onComplete;
    };

    Entry* Find(std::uint64_t id);
    void Advance(std::size_t index, double deltaTime);

    std::vector<Entry> _entries;
    std::uint64_t _nextId = 1;
};

} // namespace Engine
