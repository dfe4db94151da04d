/*
 * Describes an activity type by public fields and three virtual names. A concrete descriptor
 * derives from MiniGameOf, passes it the folder, type name and description, then fills in the
 * scene, asset name and cover title in its own constructor. Other code can hold descriptors of
 * different types as MiniGame and read them through the getters.
 */
#pragma once

#include "games/framework/MiniGameCover.h"
#include "wire/ELevelType.h"

#include <optional>
#include <string>

namespace Quillane {

// The descriptor of one activity type: its cover, its scene and its names.
class MiniGame {
public:
    // Lets a descriptor be destroyed through a MiniGame pointer.
    virtual ~MiniGame() = default;

    MiniGameCover _cover;
    GlobalColor _cameraBackgroundColor;
    std::string _sceneName;
    std::string _displayNameLocalizationKey;
    std::string _descriptionLocalizationKey;
    // COUNT stands for a type not yet set; MiniGameOf replaces it with its template argument.
    ELevelType _levelType = ELevelType::COUNT;
    // False unless a descriptor's constructor sets it, as PaintMiniGame does.
    bool _isIndependantFromPhonemes = false;
    std::string _assetName; // the descriptor asset's name, reported with "activity.start"

    // The string getters from here to the description key return references into the descriptor,
    // so they are valid only while it lives and change with its fields.
    const std::string& GetSprite() const { return _cover._sprite; }
    const std::string& GetTitle() const { return _cover.title; }
    Color GetCoverTextColor() const { return _cover._textColor.GetColor(); }
    Color GetBackgroundColor() const { return _cover._backgroundColor.GetColor(); }
    Color GetCameraBackgroundColor() const { return _cameraBackgroundColor.GetColor(); }
    const std::string& GetSceneName() const { return _sceneName; }
    const std::string& GetDisplayNameLocalizationKey() const { return _displayNameLocalizationKey; }
    const std::string& GetDescriptionLocalizationKey() const { return _descriptionLocalizationKey; }
    ELevelType GetLevelType() const { return _levelType; }
    bool GetIsIndependantFromPhonemes() const { return _isIndependantFromPhonemes; }

    virtual std::string GetFolderName() const = 0;
    virtual std::string GetLevelTypeName() const = 0;
    // Nothing for the activities without a description.
    virtual std::optional<std::string> GetDescription() const = 0;
};

// A descriptor whose three names are constants.
template <ELevelType Type> class MiniGameOf : public MiniGame {
public:
    MiniGameOf(std::string folder, std::string typeName, std::optional<std::string> description)
        : _folder(std::move(folder)), _typeName(std::move(typeName)), _description(std::move(description)) {
        // Assigned in the body because a base class member cannot appear in this constructor's
        // initializer list.
        _levelType = Type;
    }
    std::string GetFolderName() const override { return _folder; }
    std::string GetLevelTypeName() const override { return _typeName; }
    std::optional<std::string> GetDescription() const override { return _description; }

private:
    std::string _folder;
    std::string _typeName;
    std::optional<std::string> _description;
};

} // namespace Quillane
