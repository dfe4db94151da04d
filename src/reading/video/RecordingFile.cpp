/*
 * Builds the name and the free path a recording is written to. Name combines kind, child and local
 * time, and NewPath turns that into an mp4 path in a temporary folder.
 */
#include "reading/video/RecordingFile.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/io/PhotoGallery.h"

#include <chrono>
#include <ctime>

namespace Quillane {

std::string RecordingFile::Name(std::string_view kind, const std::string& childName,
                                std::string_view fallback) {
    const std::time_t when = std::chrono::system_clock::to_time_t(Time::Now());
    std::tm local{};
    localtime_r(&when, &local);
    char date[32];
    std::strftime(date, sizeof date, "%Y%m%d_%H%M%S", &local);
    // The child's name is made fit for a file name, while the fallback is used as given, so
    // callers must pass a suitable one.
    const std::string child =
        childName.empty() ? std::string(fallback) : PhotoGallery::SafeFileName(childName);
    return std::string(kind) + "_" + child + "_" + date;
}

std::filesystem::path RecordingFile::NewPath(const std::string& name) {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(error) / "quillane-recordings";
    std::filesystem::create_directories(folder, error);
    if (error) {
        Log::Error("Recording: cannot make {}: {}", folder.string(), error.message());
        return {};
    }
    std::filesystem::path file = folder / (name + ".mp4");
    // If "a.mp4" exists, "a_2.mp4" is tried, then "a_3.mp4", until a name is free.
    for (int n = 2; std::filesystem::exists(file); ++n)
        file = folder / (name + "_" + std::to_string(n) + ".mp4");
    return file;
}

} // namespace Quillane
