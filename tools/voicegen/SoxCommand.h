#pragma once

#include <string>
#include <vector>

namespace Quillane::Tools {

// Runs the sox command-line tool (no shell: the arguments go as they are).
class SoxCommand {
public:
    // What sox wrote on its standard output and error (its "stats" report goes there); throws
    // std::runtime_error with that text when sox cannot start or fails.
    static std::string Run(const std::vector<std::string>& arguments);
    // "SoX v14.4.2", for the clips' stamps.
    static std::string Version();
};

} // namespace Quillane::Tools
