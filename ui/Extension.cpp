/*
 * Changes one component of a colour or position by reading the whole value, replacing that part
 * and writing the whole back. The axis setters share two templates, one for world and one for
 * local space, and pass them a lambda that assigns a single coordinate.
 */
#include "ui/Extension.h"

namespace VeskoLibrary::Common::Extension {

namespace {

// replace must take the vector by reference, since it edits the copy that is then written back: at
// (1, 2, 3), SetY with 9 writes (1, 9, 3).
template <class Replace>
void EditWorld(Engine::Transform& transform, Replace replace) {
    Engine::Vector3 position = transform.Position();
    replace(position);
    transform.SetPosition(position);
}

template <class Replace>
void EditLocal(Engine::Transform& transform, Replace replace) {
    Engine::Vector3 position = transform.LocalPosition();
    replace(position);
    transform.SetLocalPosition(position);
}

} // namespace

void SetAlpha(Engine::Graphic& graphic, float alpha) {
    Engine::Color color = graphic.GetColor();
    color.a = alpha;
    graphic.SetColor(color);
}

void SetX(Engine::Transform& transform, float value) {
    EditWorld(transform, [value](Engine::Vector3& p) { p.x = value; });
}
void SetY(Engine::Transform& transform, float value) {
    EditWorld(transform, [value](Engine::Vector3& p) { p.y = value; });
}
void SetZ(Engine::Transform& transform, float value) {
    EditWorld(transform, [value](Engine::Vector3& p) { p.z = value; });
}
void SetLocalX(Engine::Transform& transform, float value) {
    EditLocal(transform, [value](Engine::Vector3& p) { p.x = value; });
}
void SetLocalY(Engine::Transform& transform, float value) {
    EditLocal(transform, [value](Engine::Vector3& p) { p.y = value; });
}
void SetLocalZ(Engine::Transform& transform, float value) {
    EditLocal(transform, [value](Engine::Vector3& p) { p.z = value; });
}

} // namespace VeskoLibrary::Common::Extension
