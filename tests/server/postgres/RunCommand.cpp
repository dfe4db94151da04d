/*
 * Runs a program with fork and execv, with no shell in between, so arguments need no quoting; the
 * parent waits and turns the child's end into one integer.
 */
#include "RunCommand.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace Quillane::Testing {

std::vector<char*> ArgvOf(std::vector<std::string>& arguments) {
    std::vector<char*> pointers;
    for (auto& argument : arguments)
        pointers.push_back(argument.data());
    // execv finds the end of the list by this null pointer.
    pointers.push_back(nullptr);
    return pointers;
}

int RunCommand(std::vector<std::string> arguments, const std::filesystem::path& log) {
    auto pointers = ArgvOf(arguments);
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (out >= 0) {
            dup2(out, 1);
            dup2(out, 2);
        }
        execv(pointers[0], pointers.data());
        // Reached only when execv fails; the caller then sees 127 as the exit code.
        _exit(127);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace Quillane::Testing
