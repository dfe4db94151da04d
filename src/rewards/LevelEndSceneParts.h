#pragma once

#include "platform/core/Math.h"
#include "platform/render/Texture.h"
#include "rewards/LevelEndLayout.h"

#include <memory>
#include <string>
#include <vector>

namespace Quillane {

class GameObject;
class Image;
class RectTransform;
class RewardAvatarView;
class RewardGiftView;
class RewardsFruits;
class RewardsStars;
class Transform;
struct FruitsCollection;

// The parts of the overlay's canvas, each hung under `parent` with its layout; they return what the
// scene wires together. The logic components they fill live on `root`.
RewardsStars& BuildRewardStars(Transform& parent, GameObject& root, const LevelEndLayout& layout);
RewardsFruits& BuildRewardFruits(Transform& parent, GameObject& root, const LevelEndLayout& layout,
                                 std::shared_ptr<const FruitsCollection> collection);
RewardGiftView& BuildRewardGift(Transform& parent, const LevelEndLayout& layout);
RewardAvatarView& BuildRewardAvatar(Transform& parent, const LevelEndLayout& layout);

// Helpers the parts share: a rectangle at a place, a picture drawn at a size (at the screen's
// density), a picture on a rectangle.
RectTransform& RewardRect(Transform& parent, const char* name, Vector2 position, Vector2 size);
Texture RewardTexture(const std::string& path, Vector2 size);
Image& RewardPicture(RectTransform& rect, const std::string& path);
std::vector<Color> LayoutColors(const std::vector<std::string>& texts);

} // namespace Quillane
