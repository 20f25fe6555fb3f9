/*
 * Swaps one image between two sprites, and returns false without touching it when the requested
 * state is already stored.
 */
#include "ui/SwitchImageSprite.h"

#include "ui/Reference.h"

namespace VeskoLibrary::UI {

bool SwitchImageSprite::TrySwitch(bool isFirst, bool isForcibly) {
    (void)isForcibly;
    if (isFirst == fields._isFirst) return false;
    Require(fields._image).SetSprite(isFirst ? fields._firstSprite : fields._secondSprite);
    fields._isFirst = isFirst;
    return true;
}

void SwitchImageSprite::OnCloned(const Engine::CloneMap& map) {
    map.Remap(fields._image);
    // Remapped here for SwitchButtonActivity, which reads the button from these same fields.
    map.Remap(fields._button);
}

} // namespace VeskoLibrary::UI
