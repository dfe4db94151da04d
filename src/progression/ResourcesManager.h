/*
 * Names the resource folders as path prefixes. Each ends with a slash, so a file name can be
 * appended to it directly.
 */
#pragma once

namespace Quillane {

// The resource folders the activities read from.
struct ResourcesManager {
    static constexpr const char* GameDataPath = "GameData/";
    static constexpr const char* WorldWideGameSounds = "GameSounds/";
    static constexpr const char* WorldWidePhonems = "WorldWidePhonems/";
    static constexpr const char* WorldWideSounds = "WorldWideSounds/";
    static constexpr const char* WorldWideImages = "WorldWideImages/";
    static constexpr const char* PictureChoiceFolder = "PictureChoice/";
};

} // namespace Quillane
