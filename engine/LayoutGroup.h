#pragma once

#include "engine/Component.h"
#include "engine/EnabledRegistry.h"
#include "engine/Math.h"

#include <cstdint>

namespace Engine {

class RectTransform;
class Transform;

// What a child asks of the layout group it is in. A child without one (or with a value below 0)
// asks for the size of its layout group if it has one, else for its current size.
class LayoutElement final : public Component {
public:
    struct Fields {
        float preferredWidth = -1; // canvas units; below 0: not set
        float preferredHeight = -1;
        float flexibleWidth = 0; // share of a group's spare room along its axis
        float flexibleHeight = 0;
        bool ignoreLayout = false; // placed by hand: takes no room and is not moved
    };
    Fields fields;
};

// Room left free inside a layout group's rectangle, in canvas units.
struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

// Where children sit across a layout group's axis: at the start (left, or top), centred, at the
// end (right, or bottom), or stretched over the whole width (height) inside the padding.
enum class LayoutAlignment : std::uint8_t { Start, Center, End, Stretch };

// Places its object's active children one after another along an axis (a vertical group from
// the top down, a horizontal one from the left), with padding and spacing, at their preferred
// sizes (spare room goes to flexible children), and can resize its own rectangle along the axis
// to fit them. Inactive children take no room. Groups lay out once per frame before drawing, and
// at once through Apply.
class LayoutGroup : public Component {
public:
    struct Fields {
        Padding padding;
        float spacing = 0;
        LayoutAlignment childAlignment = LayoutAlignment::Stretch;
        bool fitToChildren = true; // the rectangle's length along the axis follows the children
    };
    Fields fields;

    // Lays out the children now (and the groups below them), resizing this rectangle first when
    // it fits its children.
    void Apply();
    // The size this group asks for: padding plus its children's preferred sizes (their sum and
    // spacing along its axis, the largest across it).
    [[nodiscard]] Vector2 PreferredSize() const;

    // The size a child asks its group for (see LayoutElement).
    [[nodiscard]] static Vector2 PreferredSizeOf(const RectTransform& child);
    // The same along one axis (0 across the screen, 1 up), which costs less when only one counts.
    [[nodiscard]] static float PreferredAlong(const RectTransform& child, int axis);
    // Lays out every enabled group, outermost first; the application calls it before drawing.
    static void ApplyAll();

    // Joins the enabled groups, which the frame's layout pass applies, while enabled.
    void OnEnable() override { _enabled.Join(); }
    void OnDisable() override { _enabled.Leave(); }

protected:
    explicit LayoutGroup(int axis) : _axis(axis) {}

private:
    struct Sum {
        int count = 0;
        float length = 0;
        float flexible = 0;
    };
    [[nodiscard]] Sum Measure(int axis) const;
    [[nodiscard]] float PreferredLength(int axis) const;
    [[nodiscard]] float PreferredLength(int axis, const Sum& sum) const;
    [[nodiscard]] float Lead() const;
    [[nodiscard]] float Trail() const;
    [[nodiscard]] float Gaps(int count) const;
    void Place(RectTransform& child, float size) const;
    static void ApplyBelow(const Transform& parent);

    int _axis;                  // 0 horizontal, 1 vertical
    std::uint64_t _applied = 0; // the layout pass that applied this group last
    EnabledRegistry<LayoutGroup> _enabled{this};
};

// Places its children from the top down.
class VerticalLayoutGroup final : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(1) {}
};

// Places its children from the left to the right.
class HorizontalLayoutGroup final : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(0) {}
};

} // namespace Engine
