#include "ui/SwitchButtonActivity.h"

#include "ui/Reference.h"

namespace VeskoLibrary::UI {

bool SwitchButtonActivity::TrySwitch(bool isFirst, bool isForcibly) {
    (void)isForcibly;
    Engine::Button& button = Require(fields._button); // checked first, so a fault changes nothing
    if (!SwitchImageSprite::TrySwitch(isFirst, false)) return false;
    button.SetInteractable(isFirst);
    return true;
}

} // namespace VeskoLibrary::UI
