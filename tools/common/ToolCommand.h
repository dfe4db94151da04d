#pragma once

#include <string>
#include <vector>

namespace Quillane::Tools {

// Runs a command-line tool found on the PATH, without a shell: the arguments go as they are.
class ToolCommand {
public:
    // What the tool wrote on its standard output and error; throws std::runtime_error with that text
    // when it cannot start or fails.
    static std::string Run(const std::string& program, const std::vector<std::string>& arguments);
};

} // namespace Quillane::Tools
