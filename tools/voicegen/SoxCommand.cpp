/*
 * Passes arguments to sox through ToolCommand, and trims its version report to the part from "SoX"
 * on. If that word is absent, the text is kept from its start.
 */
#include "voicegen/SoxCommand.h"

#include "common/ToolCommand.h"

namespace Quillane::Tools {

std::string SoxCommand::Run(const std::vector<std::string>& arguments) {
    return ToolCommand::Run("sox", arguments);
}

std::string SoxCommand::Version() {
    std::string version = Run({"--version"});
    if (const auto start = version.find("SoX"); start != std::string::npos) version.erase(0, start);
    while (!version.empty() && (version.back() == '\n' || version.back() == ' '))
        version.pop_back();
    return version;
}

} // namespace Quillane::Tools
