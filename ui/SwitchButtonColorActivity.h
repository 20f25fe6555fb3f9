#pragma once

#include "ui/SwitchColorSprite.h"

namespace VeskoLibrary::UI {

// A colour switch that also makes a button interactable in the first state only.
class SwitchButtonColorActivity final : public SwitchColorSprite {
public:
    // Applies when the colour switch applies (never forced); the button is left alone otherwise.
    bool TrySwitch(bool isFirst, bool isForcibly) override;
};

} // namespace VeskoLibrary::UI
