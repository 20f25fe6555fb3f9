#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

// The idle-asteroids executable run as a player or a script would run it: no shell in between, its
// error output kept in a file.
class GameProcess {
public:
    // Starts the game with these arguments; its error output goes to errorFile.
    GameProcess(const std::vector<std::string>& arguments, const std::filesystem::path& errorFile) {
        std::vector<std::string> all{IDLE_GAME_EXECUTABLE};
        all.insert(all.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& argument : all) argv.push_back(argument.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        const int failed = posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (failed != 0)
            throw std::runtime_error(std::string("cannot start the game: ") + std::strerror(failed));
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;
    ~GameProcess() {
        if (_pid > 0) {
            ::kill(_pid, SIGKILL);
            (void)Wait();
        }
    }

    // Sends a signal to the game.
    void Signal(int signal) const { ::kill(_pid, signal); }

    // Waits for the game to end; its exit code, or -1 when a signal ended it.
    int Wait() {
        int status = 0;
        while (::waitpid(_pid, &status, 0) < 0) {
            if (errno != EINTR) throw std::runtime_error("waitpid failed");
        }
        _pid = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Runs the game to its end; its exit code.
    static int Run(const std::vector<std::string>& arguments, const std::filesystem::path& errorFile) {
        GameProcess game(arguments, errorFile);
        return game.Wait();
    }

private:
    pid_t _pid = 0;
};
