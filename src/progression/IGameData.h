#pragma once

#include "wire/ELevelType.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quillane {

// What every level content record offers to menus, the catalogue and the dashboard.
class IGameData {
public:
    virtual ~IGameData() = default;
    // The content asset's name (Han_0006).
    virtual const std::string& AssetName() const = 0;
    virtual std::string MenuDisplayName() const = 0;
    virtual std::vector<std::string> Phonemes() const = 0;
    virtual bool IsValid(ELevelType type) const = 0;
    // The record type's name, for the record's text form ("Han_0006 (HangmanLevel)").
    virtual std::string_view RecordTypeName() const = 0;
};

// Holds the asset name the loader gives (records do not carry their own name).
class GameDataRecord : public IGameData {
public:
    const std::string& AssetName() const override { return _assetName; }
    void SetAssetName(std::string name) { _assetName = std::move(name); }
    bool IsValid(ELevelType) const override { return true; }

private:
    std::string _assetName;
};

} // namespace Quillane
