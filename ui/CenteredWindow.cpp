/*
 * Plays the two-stage scale and the fade with which a pop-up opens and closes. Open and Close both
 * stop the tweens on panel and group first, then start a fade and a chain of two scale tweens, the
 * second begun when the first completes. The caller's callback travels down that chain and runs
 * after the second stage.
 */
#include "ui/CenteredWindow.h"

#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "ui/Reference.h"

namespace Idle::Game::UI {

using VeskoLibrary::UI::Require;

void CenteredWindow::StopAnimation(Engine::Transform& panel, Engine::CanvasGroup& group) const {
    Engine::Tweens::KillAll(panel);
    Engine::Tweens::KillAll(group);
}

void CenteredWindow::Open(std::function<void()> callback) {
    Engine::Transform& panel = Require(fields._mainPanel);
    Engine::CanvasGroup& group = Require(fields._canvasGroup);
    StopAnimation(panel, group);
    // Scale and alpha are zeroed before SetActive, so the window cannot appear at its old size
    // first.
    panel.SetLocalScale({0, 0, 0});
    group.SetAlpha(0);
    Engine::Tweens::FadeAlpha(group, 1, FadeTime);
    GetGameObject().SetActive(true);
    Engine::Tweens::ScaleTo(panel, Overshoot, GrowTime)
        .OnComplete([panel = Engine::Handle<Engine::Transform>(&panel), callback = std::move(callback)] {
            if (!panel) return;
            Engine::Tweens::ScaleTo(*panel, 1, SettleTime).OnComplete([callback] {
                if (callback) callback();
            });
        });
}

void CenteredWindow::Close(std::function<void()> callback) {
    Engine::Transform& panel = Require(fields._mainPanel);
    Engine::CanvasGroup& group = Require(fields._canvasGroup);
    StopAnimation(panel, group);
    Engine::Tweens::FadeAlpha(group, 0, FadeTime);
    const Engine::Handle<CenteredWindow> self(this);
    Engine::Tweens::ScaleTo(panel, Overshoot, SettleTime)
        .OnComplete(
            [self, panel = Engine::Handle<Engine::Transform>(&panel), callback = std::move(callback)] {
                if (!panel) return;
                Engine::Tweens::ScaleTo(*panel, 0, GrowTime).OnComplete([self, callback] {
                    // The qualified call reaches the base class; a plain Close would dispatch to
                    // this override and start the animation again.
                    if (CenteredWindow* window = self.Get()) window->Window::Close(nullptr);
                    if (callback) callback();
                });
            });
}

void CenteredWindow::OnCloned(const Engine::CloneMap& map) {
    Window::OnCloned(map);
    map.Remap(fields._mainPanel);
    map.Remap(fields._canvasGroup);
}

} // namespace Idle::Game::UI
