/*
 * Starts a program through posix_spawnp, with its output streams redirected by file actions that
 * the child carries out in the order they are added.
 */
#include "Spawn.h"

#include <fcntl.h>
#include <spawn.h>

extern char** environ;

namespace Quillane::Bench {

pid_t Spawn(std::vector<std::string> args, int errorTo, int closeInChild) {
    std::vector<char*> argv;
    // argv points into the strings of args, which is this function's own copy and outlives the
    // spawn call.
    for (auto& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (closeInChild >= 0) posix_spawn_file_actions_addclose(&actions, closeInChild);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    if (errorTo >= 0)
        posix_spawn_file_actions_adddup2(&actions, errorTo, 2);
    else
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    // Failure comes back as an error number, and pid is then reset to -1.
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

} // namespace Quillane::Bench
