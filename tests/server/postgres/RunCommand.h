#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Quillane::Testing {

// The argv of `arguments`, pointing into them (they must outlive it).
std::vector<char*> ArgvOf(std::vector<std::string>& arguments);

// Runs a program (absolute path first) to its end with its output appended to `log`; returns its
// exit code, -1 when it did not exit normally.
int RunCommand(std::vector<std::string> arguments, const std::filesystem::path& log);

} // namespace Quillane::Testing
