/*
 * Colours one image by a two-state flag; asking for the state already stored returns false before
 * the image is touched.
 */
#include "ui/SwitchColorSprite.h"

#include "ui/Reference.h"

namespace VeskoLibrary::UI {

bool SwitchColorSprite::TrySwitch(bool isFirst, bool isForcibly) {
    (void)isForcibly;
    if (isFirst == fields._isFirst) return false;
    // Stored only after this line, so a fault in Require leaves the old state.
    Require(fields._image).SetColor(isFirst ? fields._activeColor : fields._inactiveColor);
    fields._isFirst = isFirst;
    return true;
}

void SwitchColorSprite::OnCloned(const Engine::CloneMap& map) {
    map.Remap(fields._image);
    map.Remap(fields._button);
}

} // namespace VeskoLibrary::UI
