/*
 * Reads and parses the whole journey file before playing any of it, so a faulty line stops the run
 * with every error listed and no step played. The steps then go to a JourneyRunner, and its first
 * failure decides the exit code. A pass and a failure both end with the quit notification; the
 * early returns with 2 come before it.
 */
#include "journey/JourneyCommand.h"

#include "journey/IJourneyDevice.h"
#include "journey/JourneyParser.h"
#include "journey/JourneyRunner.h"
#include "platform/core/Engine.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <system_error>

namespace Quillane {

namespace {

std::filesystem::path ScreenshotFolder(const std::filesystem::path& file) {
    // A variable that is set but empty counts as unset; a file login.txt then uses
    // build/screenshots/journeys/login.
    if (const char* folder = std::getenv("QUILLANE_JOURNEY_SCREENSHOTS"); folder && *folder) return folder;
    return std::filesystem::path("build") / "screenshots" / "journeys" / file.stem();
}

} // namespace

int PlayJourneyFile(IJourneyDevice& device, const std::filesystem::path& file, JourneyRunner::Game game) {
    std::error_code error;
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    // The file type is checked too, because on some platforms a stream can open on a folder.
    if (std::filesystem::is_regular_file(file, error) && in) text << in.rdbuf();
    if (!in || !std::filesystem::is_regular_file(file, error)) {
        std::cerr << file.string() << ": cannot read the journey\n";
        return 2;
    }
    const JourneyScript script = JourneyParser::Parse(text.str());
    for (const JourneyError& error : script.errors)
        std::cerr << file.string() << ':' << error.line << ": " << error.message << '\n';
    if (!script.errors.empty()) return 2;

    const std::filesystem::path screenshots = ScreenshotFolder(file);
    JourneyRunner runner(device, {screenshots, std::move(game)});
    // The failure points into script.steps, so the script has to outlive it.
    const auto failure = runner.Run(script.steps);
    int code = 0;
    if (failure) {
        std::cerr << file.string() << ':' << failure->step->line << ": " << failure->step->source << ": "
                  << failure->message << '\n';
        const JourneyStep shot{.action = EJourneyAction::Screenshot, .text = "failed"};
        if (runner.Play(shot).empty())
            std::cerr << "the screen at the failure: " << (screenshots / "failed.png").string() << '\n';
        code = 1;
    } else {
        std::cout << file.string() << ": " << script.steps.size() << " steps passed\n";
    }
    device.engine().NotifyQuit();
    return code;
}

} // namespace Quillane
