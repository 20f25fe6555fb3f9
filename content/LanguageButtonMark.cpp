/*
 * Picks a language button's sprite by comparing the button's own language with the one the
 * localization service reports.
 */
#include "content/LanguageButtonMark.h"

#include "services/Localization.h"

namespace Idle::Content {

void LanguageButtonMark::ChangeLocalization() {
    Engine::Image* image = fields.image.Get();
    const GameSpace::Localization* localization = GameSpace::Localization::Instance();
    // Without an image or a localization instance the sprite stays as it was.
    if (!image || !localization) return;
    image->SetSprite(localization->Language() == fields.language ? fields.current : fields.other);
}

void LanguageButtonMark::OnCloned(const Engine::CloneMap& map) {
    map.Remap(fields.image);
}

} // namespace Idle::Content
