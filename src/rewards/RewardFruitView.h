#pragma once

#include "backend/InventoryItemTypes.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "ui/PositionAndScaleData.h"

#include <memory>

namespace Quillane {

class AudioClip;
class AudioSource;
class Image;
class PositionAndScaleTween;
class SquashBump;
struct FruitsCollection;

// One slot of the fruit row: the picture of an item won, popping in with a sound a little higher than
// the fruit before, then flying to where the hub keeps the fruit.
class RewardFruitView : public Component {
public:
    static constexpr float StartPitch = 0.9f;
    static constexpr float PitchStep = 0.1f;

    Ref<SquashBump> bump;
    Ref<Image> spriteRenderer;
    Ref<PositionAndScaleTween> tweener;
    Ref<AudioSource> audio;
    std::shared_ptr<const AudioClip> sound;
    std::shared_ptr<const FruitsCollection> collection;
    Vector3 defaultPosition;

    static float pitch() { return s_pitch; }

    // Back to its rest place, hidden at once; the row's pitch starts again.
    void Init();
    // Takes the picture of that kind of item (keeps its picture when the collection has none).
    void SetItem(EConsumableType type);
    // Shows itself with a bump and its sound.
    void Show();
    // Flies to `target` and hides itself once there.
    void Dock(const PositionAndScaleData& target);

private:
    static inline float s_pitch = StartPitch;
};

} // namespace Quillane
