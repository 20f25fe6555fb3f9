#pragma once

#include "core/CommonExtension.h"
#include "engine/Graphic.h"
#include "engine/Transform.h"

// Replacing one component of a colour or a position (the random helpers come from
// core/CommonExtension.h).
namespace VeskoLibrary::Common::Extension {

// Sets a graphic's alpha; red, green and blue are kept.
void SetAlpha(Engine::Graphic& graphic, float alpha);
// Sets one axis of the world position; the other two are kept.
void SetX(Engine::Transform& transform, float value);
void SetY(Engine::Transform& transform, float value);
void SetZ(Engine::Transform& transform, float value);
// Sets one axis of the local position; the other two are kept.
void SetLocalX(Engine::Transform& transform, float value);
void SetLocalY(Engine::Transform& transform, float value);
void SetLocalZ(Engine::Transform& transform, float value);

} // namespace VeskoLibrary::Common::Extension
