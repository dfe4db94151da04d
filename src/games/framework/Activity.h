#pragma once

#include "progression/IGameData.h"

#include <memory>
#include <string>
#include <vector>

namespace Quillane {

// One playable level of a type, as a cartridge offers it; remembers on the device whether the child
// has finished it from a cartridge.
class Activity {
public:
    virtual ~Activity() = default;

    std::string _assetName;
    // What the activity's cartridge shows: its phonemes, or the word of an activity without phonemes.
    std::vector<std::string> levelElements;

    // Reads the stored flag (key: the asset name + " has been finished", 1 or 0).
    bool GetHasBeenFinished();
    void SetHasBeenFinished(bool finished);
    virtual std::shared_ptr<const IGameData> GetData() const = 0;
    const std::vector<std::string>& GetLevelElements() const { return levelElements; }
    // The settings key of the flag: the same for every profile of the device.
    std::string GetKey() const { return _assetName + " has been finished"; }

private:
    bool _hasBeenFinished = false;
};

// An activity whose level record is of type TData.
template <class TData> class ActivityOf : public Activity {
public:
    std::shared_ptr<const TData> _data;
    std::shared_ptr<const IGameData> GetData() const override { return _data; }
};

} // namespace Quillane
