#pragma once

#include "games/framework/AudioInstructions.h"
#include "games/framework/AudioPlayer.h"
#include "games/framework/SquashBump.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/IAudioInput.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "platform/gui/EventHandlers.h"
#include "platform/gui/Image.h"
#include "platform/io/PhotoGallery.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

namespace Quillane {

class Mp4Writer;

// The video message's record button: held down, it films the in-game camera's view and records the
// microphone into a video; let go, the video is written and offered to save. The sound can be heard
// again (PlayRecordedSentence) and the video saved to the gallery (SaveVideo).
class RecordButton : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    Ref<AudioPlayer> _saveInstruction;
    Ref<SquashBump> _squashBump;
    Ref<Camera> _renderToTextureCamera; // draws into _renderTexture every frame
    Ref<GameObject> _savedVideoFeedback;
    Ref<AudioInstructions> _recordInstruction;
    Ref<AudioSource> _audioSource; // plays the preview
    Ref<Image> _image;
    Color _recordingColor{0.86f, 0.13f, 0.13f, 1};
    Texture _renderTexture;
    int _framesPerSecond = 30;
    std::shared_ptr<IAudioInput> _device; // none: the button records pictures only
    std::filesystem::path _path;          // the finished video, empty until one is written

    RecordButton();
    ~RecordButton() override;

    void OnPointerDown(PointerEventData& eventData) override { OnButtonDown(); }
    void OnPointerUp(PointerEventData& eventData) override { OnButtonUp(); }
    void OnButtonDown();
    void OnButtonUp();
    void PlayRecordedSentence();
    void StopRecordedSentence();
    void SaveVideo();
    bool HasUserAuthorization() const;

    bool recording() const { return _writer != nullptr; }
    // Every sample heard, interleaved (a copy, taken under the lock).
    std::vector<float> Samples() const;
    const GallerySave& lastSave() const { return _lastSave; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StartRecording();
    Task StopRecording();
    Task FilmFrames();
    Task BumpAgainAfter(float seconds);
    // Hands the sound heard since the last call to the writer (on the main thread).
    void CommitHeard();
    std::int64_t ClockNs() const;

    Color _defaultColor = Color::White;
    std::unique_ptr<Mp4Writer> _writer;
    std::filesystem::path _recording; // the file being written
    std::int64_t _clockStart = 0;
    mutable std::mutex _lock; // the device's thread appends, the main thread reads
    std::vector<float> _samples;
    struct Heard {
        std::vector<float> samples;
        std::int64_t timeNs;
    };
    std::vector<Heard> _heard;
    int _inputChannels = 1;
    GallerySave _lastSave;
};

} // namespace Quillane
