#pragma once

#include <SDL.h>

namespace Engine {

// Alpha blending straight into the window's pixels, several pixels at a time, giving exactly the
// colours that SDL's software renderer gives (which blends one pixel at a time): a blended copy of
// a large picture is most of a frame's cost there. Targets are 32-bit pixels without alpha with
// red, green and blue where ARGB8888 has them (XRGB8888); what lands in their unused byte is not
// kept the same.

// Whether a surface is such a target.
[[nodiscard]] bool BlendTarget(const SDL_Surface& surface);

// A picture (ARGB8888) made ready for BlendPicture: each colour already weighed by its alpha, in
// place of the alpha the weight left for what lies below. A new surface of the same size, or
// nullptr.
[[nodiscard]] SDL_Surface* BlendReady(const SDL_Surface& picture);

// Blends the `source` part of a picture made by BlendReady onto `target` with its upper left
// corner at `at`, cut to the picture, the target and `clip` (as SDL_BlitSurface cuts).
void BlendPicture(const SDL_Surface& ready, SDL_Rect source, SDL_Surface& target, SDL_Point at,
                  const SDL_Rect& clip);

// Blends a colour with its alpha over a rectangle of `target` cut to `clip`, as the renderer's
// blended rectangle fill does.
void BlendFill(SDL_Surface& target, SDL_Rect rect, SDL_Color colour, const SDL_Rect& clip);

// Copies one surface's pixels over another's of the same size and format, keeping them in the
// processor's caches for what is drawn next.
void CopyRows(const SDL_Surface& from, SDL_Surface& to);

// Whether BlendPicture and BlendFill give the same colours as this SDL's software renderer on a target of this
// pixel format, over a pattern of every alpha (SDL's own blending differs between its builds).
[[nodiscard]] bool BlendsLikeSdl(Uint32 format);

} // namespace Engine
