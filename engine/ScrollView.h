#pragma once

#include "engine/Component.h"
#include "engine/EnabledRegistry.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace Engine {

class RectTransform;

// A viewport over a content rectangle larger than itself (a long list): put it on the viewport
// object with a RectMask (so that the content is cut at its edges) and a graphic that takes hits
// (so that presses between rows still scroll). The pointer drags the content (a press that moves
// further than the drag threshold becomes a drag and clicks nothing), the mouse wheel turns it,
// and it stops at the ends: the content's top (left) edge never comes below (right of) the
// viewport's, nor its bottom (right) edge above (left of) it. Content smaller than the viewport
// stays at its start.
class ScrollView final : public Component {
public:
    struct Fields {
        Handle<RectTransform> content; // a child of the viewport, usually with a layout group
        bool vertical = true;
        bool horizontal = false;
        float dragThreshold = 10; // screen pixels a press travels before it becomes a drag
        float wheelStep = 60;     // canvas units per wheel notch
    };
    Fields fields;

    // How far the content is scrolled from its start, in canvas units: x to the right, y down.
    [[nodiscard]] Vector2 Offset() const;
    // The largest offset the content allows (zero where it fits the viewport).
    [[nodiscard]] Vector2 MaxOffset() const;
    // Scrolls to an offset, kept between zero and the largest offset, along the axes it scrolls.
    void SetOffset(Vector2 offset);
    // Moves the content with a pointer that moved by this many screen pixels (y up), as far as
    // the ends allow.
    void ScrollBy(Vector2 pixels);
    // Turns the content by wheel notches (y above 0: towards the start).
    void TurnWheel(Vector2 notches);
    // Scrolls as little as needed to show a rectangle below the content whole (its start, when
    // it is larger than the viewport); lays the interface out first.
    void ScrollIntoView(const RectTransform& child);
    // Whether a motion's main direction is one this view scrolls along.
    [[nodiscard]] bool ScrollsAlong(Vector2 motion) const;

    // Keeps every scroll view within its ends after the content changed size; the application
    // calls it after laying out.
    static void ClampAll();

    // Joins the enabled views, which ClampAll keeps within their ends, while enabled.
    void OnEnable() override { _enabled.Join(); }
    void OnDisable() override { _enabled.Leave(); }

protected:
    // A cloned view scrolls the clone's content, not the original's.
    void OnCloned(const CloneMap& map) override;

private:
    [[nodiscard]] float Scale() const;
    bool Rects(Rect& content, Rect& viewport) const;

    EnabledRegistry<ScrollView> _enabled{this};
};

} // namespace Engine
