#include "ui/SwitchButtonColorActivity.h"

#include "ui/Reference.h"

namespace VeskoLibrary::UI {

bool SwitchButtonColorActivity::TrySwitch(bool isFirst, bool isForcibly) {
    (void)isForcibly;
    Engine::Button& button = Require(fields._button); // checked first, so a fault changes nothing
    if (!SwitchColorSprite::TrySwitch(isFirst, false)) return false;
    button.SetInteractable(isFirst);
    return true;
}

} // namespace VeskoLibrary::UI
