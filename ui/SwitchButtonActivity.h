#pragma once

#include "ui/SwitchImageSprite.h"

namespace VeskoLibrary::UI {

// A sprite switch that also makes a button interactable in the first state only.
class SwitchButtonActivity final : public SwitchImageSprite {
public:
    // Applies when the sprite switch applies (never forced); the button is left alone otherwise.
    bool TrySwitch(bool isFirst, bool isForcibly) override;
};

} // namespace VeskoLibrary::UI
