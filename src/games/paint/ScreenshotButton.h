#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "platform/io/PhotoGallery.h"

#include <array>
#include <ctime>
#include <memory>
#include <string>

namespace Quillane {

class AudioClip;
class AudioSource;
class SpriteRenderer;

// The camera button: the whole screen goes to the gallery's album "Quillane" as a drawing of the
// current child, with a flash and a polaroid that pops up and settles. A save that fails (a full disk,
// an unwritable folder) shows no polaroid: Fenouil sighs and the reason is logged.
class ScreenshotButton : public Component {
public:
    static constexpr const char* _album = "Quillane";
    static constexpr const char* _dateFormat = "%Y%m%d_%H%M%S"; // yyyyMMdd_HHmmss
    static constexpr const char* _defaultProfileName = "profil";
    static constexpr const char* _paintName = "Dessin";
    static constexpr float _flashSeconds = 0.2f;
    static constexpr float _turnSeconds = 1.0f;
    static constexpr float _turnDegrees = 15.0f;

    struct ScreenshotSoundPlayer {
        Ref<AudioSource> _audioSource;
        std::shared_ptr<const AudioClip> _screenshotSFX;
    };

    ScreenshotSoundPlayer _screenshotSoundPlayer;
    Ref<SpriteRenderer> image; // the snapshot
    Ref<SpriteRenderer> imageBackGround;
    Ref<SpriteRenderer> WhiteSplash;
    Ref<SpriteRenderer> polaroideFrame;
    float timeDelay = 0.4f;
    float snapshotWidth = 4; // the snapshot's resting width (world units)

    // "Dessin_" + the child's name made safe (or "profil") + "_" + the local date and time.
    static std::string FileName(const std::string& profileName, std::time_t when);

    void OnClick();
    const GallerySave& lastSave() const { return _lastSave; }
    int saves() const { return _saves; }

protected:
    void Start() override;

private:
    Task Save();
    Task Snapshot();

    std::array<Vector3, 3> _restScales{}; // the backing's, the frame's and the snapshot's
    GallerySave _lastSave;
    int _saves = 0;
};

} // namespace Quillane
