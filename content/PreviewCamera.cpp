/*
 * Creates a camera ten units back from z = 0, with a flat background colour and no backdrop
 * sprite.
 */
#include "content/PreviewCamera.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"

namespace Idle::Content {

void CreatePreviewCamera() {
    auto& camera = Engine::GameObject::Create("Main Camera").AddComponent<Engine::Camera>();
    camera.GetTransform().SetPosition({0, 0, -10});
    camera.fields.background = {0.03f, 0.04f, 0.09f, 1};
}

} // namespace Idle::Content
