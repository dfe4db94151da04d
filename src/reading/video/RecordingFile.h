#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Quillane {

// Where a video is written before the gallery takes it: a temporary folder of the game's own, under a
// name the gallery keeps, kind + "_" + the child's name made safe (or the fallback) + "_" + the local
// date and time as yyyyMMdd_HHmmss ("Lecture_Zoé_20240303_140509.mp4").
class RecordingFile {
public:
    static std::string Name(std::string_view kind, const std::string& childName, std::string_view fallback);
    // A path in the folder (made when missing) that no file holds yet; empty, logged, when the folder
    // cannot be made.
    static std::filesystem::path NewPath(const std::string& name);
};

} // namespace Quillane
