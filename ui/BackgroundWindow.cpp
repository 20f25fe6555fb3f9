/*
 * Fades an overlay image by tweening its alpha, activating it before the fade in and deactivating
 * it after the fade out. Both methods first kill the image's running tweens, so the latest call
 * wins.
 */
#include "ui/BackgroundWindow.h"

#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "ui/Reference.h"

namespace Idle::Game::UI {

void BackgroundWindow::Show() {
    Engine::Image& image = VeskoLibrary::UI::Require(fields._image);
    // A hide still fading would otherwise deactivate the overlay just shown.
    Engine::Tweens::KillAll(image);
    image.SetAlpha(0);
    image.GetGameObject().SetActive(true);
    Engine::Tweens::FadeAlpha(image, fields._maxAlpha, fields._animationTime);
}

void BackgroundWindow::Hide() {
    Engine::Image& image = VeskoLibrary::UI::Require(fields._image);
    Engine::Tweens::KillAll(image);
    // Starts from the current alpha, so hiding during a fade in does not jump. The callback keeps
    // a handle because the image may be gone by then.
    Engine::Tweens::FadeAlpha(image, 0, fields._animationTime)
        .OnComplete([image = Engine::Handle<Engine::Image>(&image)] {
            if (image) image->GetGameObject().SetActive(false);
        });
}

void BackgroundWindow::OnCloned(const Engine::CloneMap& map) {
    map.Remap(fields._image);
}

} // namespace Idle::Game::UI
