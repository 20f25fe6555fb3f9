#pragma once

#include <cstdint>

namespace Engine {

// Game time of the running application: it advances once per frame by the frame's duration.
class Time {
public:
    // Seconds of game time at the start of this frame (0 in the first frame).
    [[nodiscard]] static double GameTime() { return _gameTime; }
    // Duration of the previous frame in seconds (the nominal frame duration in the first frame).
    [[nodiscard]] static float DeltaTime() { return _deltaTime; }
    // Number of this frame, from 0.
    [[nodiscard]] static std::uint64_t FrameCount() { return _frameCount; }

private:
    friend class Application;
    static inline double _gameTime = 0;
    static inline float _deltaTime = 0;
    static inline std::uint64_t _frameCount = 0;
};

} // namespace Engine
