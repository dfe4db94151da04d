#pragma once

#include <string>

namespace Quillane {

// The voice folder of one kind of scene: its key (the scene name's first three letters), its folder
// and the suffix of its clip names.
class SceneBase {
public:
    virtual ~SceneBase() = default;
    virtual std::string GetKey() const = 0;
    virtual std::string GetSoundPath() const = 0;
    virtual std::string GetAudioExtension() const = 0;
};

// A kind whose three texts are constants.
class SceneKind : public SceneBase {
public:
    SceneKind(std::string key, std::string soundPath, std::string extension)
        : _key(std::move(key)), _soundPath(std::move(soundPath)), _extension(std::move(extension)) {}
    std::string GetKey() const override { return _key; }
    std::string GetSoundPath() const override { return _soundPath; }
    std::string GetAudioExtension() const override { return _extension; }

private:
    std::string _key, _soundPath, _extension;
};

struct DecodageScene : SceneKind {
    DecodageScene() : SceneKind("Dec", "Decodage/", "_decodage") {}
};
struct MemoryScene : SceneKind {
    MemoryScene() : SceneKind("Mem", "Memory/", "_memory") {}
};
struct ReadAloneScene : SceneKind {
    ReadAloneScene() : SceneKind("Rea", "ReadAlone/", "_readalone") {}
};
struct AlphabeticPrincipleScene : SceneKind {
    AlphabeticPrincipleScene() : SceneKind("Pri", "PrincipeAlphabétique/", "_principealphabetique") {}
};
struct TransitionScene : SceneKind {
    TransitionScene() : SceneKind("Tra", "Transition/", "_transition") {}
};

} // namespace Quillane
