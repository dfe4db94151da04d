/*
 * Gives loaders and comparisons one spelling of each scene name, as compile-time views of string
 * literals that stay valid for the whole run. The value is what reaches the scene manager, so it
 * must match the registered name exactly, whatever the constant is called.
 */
#pragma once

#include <string_view>

namespace Quillane {

// Every scene name the application loads, exactly as the scene list registers them.
struct SceneLabel {
    static constexpr std::string_view Splash = "Splash";
    // Onboarding closes to this scene by default, and the placeholder scenes' button leads here.
    static constexpr std::string_view Home = "Home";
    static constexpr std::string_view Welcome = "Welcome";
    // Onboarding returns here when HasToGoBackToHub is set.
    static constexpr std::string_view Skate = "Skate";
    static constexpr std::string_view Loading = "Loading";
    static constexpr std::string_view VideoMessage = "VideoMessage"; // the video message for the family
    static constexpr std::string_view LevelMenu = "LevelMenu";
    static constexpr std::string_view AlphabeticPrinciple = "AlphabeticPrinciple";
    static constexpr std::string_view Decodage = "Decodage";
    static constexpr std::string_view Hangman = "Hangman";
    static constexpr std::string_view Memory = "Memory";
    static constexpr std::string_view Paint = "Paint";
    static constexpr std::string_view ReadAlone = "ReadAlone";
    static constexpr std::string_view ReadAloud = "ReadAloud";
    static constexpr std::string_view WritingLetters = "WritingLetters";
    static constexpr std::string_view ReadAloneTuto = "ReadAloneTuto";
    // The value has a space that the constant's name lacks.
    static constexpr std::string_view GamesIntroduction = "Games Introduction";
    static constexpr std::string_view Terrier = "Terrier";
    static constexpr std::string_view OverlayMenu = "OverlayMenu";
    // Also written with a space in the value.
    static constexpr std::string_view LevelEnd = "Level End";
    // LowMemoryTrigger compares the active scene's name with this one to choose how the library
    // releases its caches.
    static constexpr std::string_view LibraryHome = "LibraryHome";
    static constexpr std::string_view LibraryReader = "LibraryReader";
    static constexpr std::string_view ProfileProgression = "ProfileProgression";
};

} // namespace Quillane
