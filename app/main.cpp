#include <cstdio>

// Until the scenes exist, the game executable reports what this build holds.
int main() {
    std::printf("Idle Asteroids %s\n", IDLE_VERSION);
    std::printf("This build holds the engine's event type; the game scenes come next.\n");
    return 0;
}
