#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Quillane {

class Image;
struct AvatarsList;

// The loading screen: added on top of the current scene, it loads `sceneToLoad` while its bar fills,
// then lets the target replace every scene, itself included.
class Loading : public Component {
public:
    static inline std::string sceneToLoad;
    static inline bool IsRunning = false;
    static inline int PreviousScene = -1; // build index of the scene active when LoadScene was called

    // Records the active scene, then shows the loading screen, which loads sceneName.
    static void LoadScene(std::string_view sceneName);

    // The avatar choice shown for a profile's skin index (0 without a profile), clamped into the list;
    // nothing for an empty list.
    static std::optional<std::size_t> AvatarIconIndex(std::optional<int> skin, std::size_t avatarCount);

    Ref<Transform> progress; // its x scale is the bar
    Ref<Image> m_avatar;
    std::shared_ptr<const AvatarsList> m_avatarsList;

protected:
    void Start() override;

private:
    void ShowAvatar();
    Task LoadTarget();
};

} // namespace Quillane
