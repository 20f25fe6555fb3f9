#pragma once

#include "engine/Button.h"
#include "engine/Graphic.h"
#include "engine/Math.h"
#include "ui/SwitchTwoObject.h"

namespace VeskoLibrary::UI {

// Shows the state by the colour of an image.
class SwitchColorSprite : public SwitchTwoObject {
public:
    // One field set for this kind and SwitchButtonColorActivity, so that cloning (which copies
    // `fields`) keeps them all; `_button` is used by SwitchButtonColorActivity only.
    struct Fields {
        bool _isFirst = true; // the state shown
        Engine::Handle<Engine::Image> _image;
        Engine::Color _activeColor;   // first state
        Engine::Color _inactiveColor; // second state
        Engine::Handle<Engine::Button> _button;
    };
    Fields fields;

    // Applies only when isFirst differs from the state shown (isForcibly is not consulted).
    bool TrySwitch(bool isFirst, bool isForcibly) override;
    [[nodiscard]] bool IsFirst() const override { return fields._isFirst; }

protected:
    void OnCloned(const Engine::CloneMap& map) override;
};

} // namespace VeskoLibrary::UI
