#pragma once

#include "progression/IGameData.h"

#include <memory>
#include <string>

namespace Quillane {

// One playable level of a type, as a cartridge offers it; remembers on the device whether the child
// has finished it from a cartridge.
class Activity {
public:
    virtual ~Activity() = default;

    std::string _assetName;

    // Reads the stored flag (key: the asset name + " has been finished", 1 or 0).
    bool GetHasBeenFinished();
    void SetHasBeenFinished(bool finished);
    virtual std::shared_ptr<const IGameData> GetData() const = 0;

private:
    std::string Key() const { return _assetName + " has been finished"; }
    bool _hasBeenFinished = false;
};

// An activity whose level record is of type TData.
template <class TData> class ActivityOf : public Activity {
public:
    std::shared_ptr<const TData> _data;
    std::shared_ptr<const IGameData> GetData() const override { return _data; }
};

} // namespace Quillane
