#include "app/GameRun.h"
#include "engine/RunOptions.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::string program = "idle-asteroids";
    Engine::RunOptions options;
    try {
        options = Engine::RunOptions::Parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const Engine::UsageError& e) {
        std::cerr << program << ": " << e.what() << "\n";
        return 2;
    }
    if (options.help) {
        std::cout << Engine::RunOptions::Usage(program);
        return 0;
    }
    if (options.version) {
        std::cout << "Idle Asteroids " << IDLE_VERSION << "\n";
        return 0;
    }
    return Idle::App::RunGame(options, std::cerr);
}
