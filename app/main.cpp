/*
 * Parses the command line and picks one outcome: usage text, version text, a save export or
 * import, or a run of the game. The last two supply their own exit code.
 */
#include "app/GameIdentity.h"
#include "app/GameOptions.h"
#include "app/GameRun.h"
#include "app/SaveCommands.h"
#include "engine/RunOptions.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const Engine::AppIdentity& app = Idle::App::Identity();
    const std::string& program = app.program;
    Engine::RunOptions options;
    Idle::App::GameOptions game;
    try {
        std::vector<std::string> arguments(argv + 1, argv + argc);
        // Both parsers work on the same vector, the game's flags first. A usage error from either
        // ends in exit code 2.
        game = Idle::App::GameOptions::Extract(arguments);
        options = Engine::RunOptions::Parse(arguments);
    } catch (const Engine::UsageError& e) {
        std::cerr << program << ": " << e.what() << "\n";
        return 2;
    }
    // Tested first, so help wins when a version or save command is also given.
    if (options.help) {
        std::cout << Engine::RunOptions::Usage(app) << Idle::App::GameOptions::Usage();
        return 0;
    }
    if (options.version) {
        std::cout << app.title << " " << app.version << "\n";
        return 0;
    }
    if (game.exportSave || game.importSave)
        return Idle::App::RunSaveCommand(options, game, std::cout, std::cerr);
    return Idle::App::RunGame(options, game, std::cerr);
}
