#pragma once

#include "platform/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace Quillane {

class AudioClip;
class Camera;
class Collider2D;
class FatigueManager;
class HubAvatar;
class HubBackCanvas;
class HubFrontCanvas;
class HubQuestButton;
class RectTransform;
class Scene;
class SceneArt;
class SkateCamera;
class SkateCharacter;
class SkateHousesRepeater;
class SkateLevelsProgressionLoader;
class SquashBump;
class Transform;
struct HubLayout;

// The parts the hub's builder assembles, each made from the scene's layout record.

// The camera that follows the skater, with the day and night skies behind everything.
SkateCamera& BuildHubCamera(Scene& scene, const HubLayout& layout, FatigueManager& fatigue);
// The skater (a stand-in animal on its board) with the picture of what it eats and the tutorial marker.
SkateCharacter& BuildHubSkater(Scene& scene, SceneArt& art, const HubLayout& layout, HubAvatar& avatar);
// The street of houses, laid out at start by its repeater.
SkateHousesRepeater& BuildHubStreet(Scene& scene, SceneArt& art, const HubLayout& layout,
                                    SkateLevelsProgressionLoader& loader, FatigueManager& fatigue,
                                    Transform& character);
// The buttons over the street: the quest, feeding, tickling, the burrow, the parents' dashboard, the
// error box. Returns the canvas.
RectTransform& BuildHubCanvas(Scene& scene, const HubLayout& layout, HubBackCanvas& back,
                              HubFrontCanvas& front, HubAvatar& avatar, Ref<Collider2D> avatarCollider);

// The clips at these resource paths (missing ones logged and left out).
std::vector<std::shared_ptr<const AudioClip>> LoadClips(const std::vector<std::string>& paths);

} // namespace Quillane
