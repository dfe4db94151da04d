/*
 * Starts a program with its output tied to a pipe, reads the pipe to its end, then collects the
 * exit status. Output and errors share that pipe, so a failure's message holds both.
 */
#include "common/ToolCommand.h"

#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Quillane::Tools {

std::string ToolCommand::Run(const std::string& program, const std::vector<std::string>& arguments) {
    std::vector<std::string> args = {program};
    args.insert(args.end(), arguments.begin(), arguments.end());
    // These pointers lead into the strings of args, which must not change until the program has
    // been spawned.
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::string command;
    for (const std::string& arg : args)
        command += (command.empty() ? "" : " ") + arg;

    int fds[2];
    if (::pipe(fds) != 0) throw std::runtime_error("cannot open a pipe to " + program);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
    // A tool that asks for input meets the end of the file instead of waiting forever.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t process = -1;
    const int spawned = posix_spawnp(&process, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (spawned != 0) {
        ::close(fds[0]);
        throw std::runtime_error("cannot start " + program + " (is it installed?)");
    }
    // Reading comes before waiting, since a tool that fills the pipe would block and never exit.
    // The parent has closed its own write end, without which the end of the output would never
    // come.
    std::string output;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fds[0], buffer, sizeof buffer);
        // A signal can interrupt the read without ending the output.
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        output.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fds[0]);
    int status = 0;
    while (::waitpid(process, &status, 0) < 0 && errno == EINTR) {
    }
    // A tool killed by a signal counts as failed, like one with a nonzero exit code.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(command + " failed: " + output);
    return output;
}

} // namespace Quillane::Tools
