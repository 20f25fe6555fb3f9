#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace Engine {

// One interface graphic as the renderer copies it: a texture (or, without one, a filled
// rectangle) at a place in the game's viewport, with its alpha, blending and clip.
struct DrawOp {
    SDL_Texture* texture = nullptr; // none: `colour` fills `target`
    const SDL_Surface* blendReady = nullptr; // the texture's pixels ready for BlendPicture, if kept
    SDL_Rect source{};              // the part of the texture copied
    SDL_FRect target{};             // where it goes, in the game's viewport
    SDL_Color colour{};             // the fill colour; with a texture only its alpha counts
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    bool clipped = false;
    SDL_Rect clip{}; // in the game's viewport
};

[[nodiscard]] bool SameOp(const DrawOp& a, const DrawOp& b);

// Which interface graphics can be composed once, with the background, into a layer that a frame
// copies as a whole: those that stayed the same for StableFrames frames, lie clear of the world
// (which is drawn above the background and below the interface), and lie under no earlier graphic
// that is drawn on its own (so the drawing order holds). Remembers the layer it chose last, so
// that a frame whose choice is unchanged copies the layer instead of composing it again.
class StaticLayer {
public:
    // Frames a graphic must stay the same before it joins the layer: one that changes often
    // (a fade, a counter) would otherwise make the layer be composed again and again.
    static constexpr int StableFrames = 30;

    // Chooses from this frame's graphics (in drawing order): `inLayer[i]` is set for those that go
    // into the layer. `world` bounds what the world draws (w <= 0: nothing).
    void Choose(const std::vector<DrawOp>& ops, const SDL_FRect& world, std::vector<std::uint8_t>& inLayer);
    // Whether the layer holds exactly this choice over this background (an id of what it was
    // drawn from); false also notes the choice as what the layer will hold once composed.
    bool Holds(std::uint64_t background, const std::vector<DrawOp>& ops,
               const std::vector<std::uint8_t>& inLayer);
    // Forgets what the layer holds (its texture was lost or freed).
    void Forget() { _held.clear(), _heldBackground = 0, _holds = false; }

private:
    std::vector<DrawOp> _previous;
    std::vector<int> _sameFor; // frames each graphic has stayed the same
    std::vector<SDL_FRect> _apart; // this frame's graphics drawn on their own
    std::vector<DrawOp> _held;
    std::uint64_t _heldBackground = 0;
    bool _holds = false;
};

} // namespace Engine
