/*
 * Films a render texture and records the microphone while the button is held. Pressing opens the
 * writer, sets the clock to zero, starts the device and launches FilmFrames, which commits
 * pictures and drains the sound in a loop. Releasing stops the device, drains what is left and
 * finishes the file. A non-null _writer means a recording is running, and the device's callback
 * reaches the rest of the class through the buffers guarded by _lock.
 */
#include "reading/video/RecordButton.h"

#include "platform/audio/AudioClip.h"
#include "platform/core/Installed.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/io/IMicrophonePermission.h"
#include "platform/io/NativeGallerySaver.h"
#include "platform/media/Mp4Writer.h"
#include "platform/render/Capture.h"
#include "platform/render/RenderSystem.h"
#include "progression/ProgressionAccount.h"
#include "reading/video/RecordingFile.h"

namespace Quillane {

RecordButton::RecordButton() = default;
RecordButton::~RecordButton() = default;

void RecordButton::Awake() {
    if (_image) _defaultColor = _image->color();
}

// The device's callback captures this object, so it has to stop before the object goes.
void RecordButton::OnDestroy() {
    if (_device) _device->Stop();
}

std::int64_t RecordButton::ClockNs() const {
    return Time::MonotonicNs() - _clockStart;
}

// Without an installed permission service the answer is false.
bool RecordButton::HasUserAuthorization() const {
    IMicrophonePermission* permission = Installed<IMicrophonePermission>::Get();
    return permission != nullptr && permission->Request();
}

void RecordButton::OnButtonDown() {
    if (_squashBump) _squashBump->StopBumpLoop();
    if (_image) _image->SetColor(_recordingColor);
    StartRecording();
    if (_recordInstruction) _recordInstruction->StopAudio();
}

// A press during a recording changes nothing. Otherwise the preview is silenced and the last
// take's sound and path are dropped, so SaveVideo has nothing to save until the new file is
// finished.
void RecordButton::StartRecording() {
    if (_writer) return;
    StopRecordedSentence();
    {
        std::lock_guard guard(_lock);
        _samples.clear();
        _heard.clear();
    }
    _path.clear();
    Mp4WriterSettings settings;
    settings.width = _renderTexture.width();
    settings.height = _renderTexture.height();
    settings.framesPerSecond = _framesPerSecond;
    settings.sampleRate = _device ? _device->sampleRate() : 48000;
    settings.channels = _device ? _device->channels() : 1;
    _inputChannels = settings.channels;
    _recording = RecordingFile::NewPath(
        RecordingFile::Name("Message", ProgressionAccount::Get().CurrentProfileName(), "profil"));
    std::string error;
    _writer = _recording.empty() ? nullptr : Mp4Writer::Open(_recording, settings, error);
    if (!_writer) {
        Log::Error("Video message: cannot record: {}", error);
        return;
    }
    // Set before the device starts, because the callback stamps its buffers with ClockNs. Pictures
    // use the same clock, which keeps both tracks aligned.
    _clockStart = Time::MonotonicNs();
    // The time is read before taking the lock, so waiting for it does not shift the stamp. The
    // sound is stored twice: _samples keeps the whole take for the preview, while _heard is
    // emptied into the writer as filming goes on.
    if (_device && !_device->Start([this](std::span<const float> samples) {
            const std::int64_t now = ClockNs();
            std::lock_guard guard(_lock);
            _samples.insert(_samples.end(), samples.begin(), samples.end());
            _heard.push_back({{samples.begin(), samples.end()}, now});
        }))
        Log::Warning("Video message: no microphone, the video stays silent");
    StartTask(FilmFrames());
}

Task RecordButton::FilmFrames() {
    while (_writer) {
        co_await WaitEndOfFrame{};
        // StopRecording may have moved the writer away during the wait, so it is tested again
        // before use.
        if (!_writer) co_return;
        RenderSystem* render = RenderSystem::TryCurrent();
        const Texture picture = render != nullptr && _renderTexture
                                    ? Capture::RenderTargetToTexture(render->renderer(), _renderTexture)
                                    : Texture{};
        if (picture && !_writer->CommitFrame(picture.pixels(), ClockNs()))
            Log::Error("Video message: {}", _writer->error());
        CommitHeard();
        // At 30 frames per second this waits about 33 ms. Frames carry their real clock time, so a
        // slow one does not shift those after it.
        co_await WaitSecondsRealtime{1.0 / _framesPerSecond};
    }
}

// Swapping the list out keeps the lock short: the device's thread can go on appending while the
// writer works on the buffers.
void RecordButton::CommitHeard() {
    std::vector<Heard> heard;
    {
        std::lock_guard guard(_lock);
        heard.swap(_heard);
    }
    for (const Heard& buffer : heard)
        if (_writer && !_writer->CommitSamples(buffer.samples, buffer.timeNs))
            Log::Error("Video message: {}", _writer->error());
}

void RecordButton::OnButtonUp() {
    if (_image) _image->SetColor(_defaultColor);
    StartTask(StopRecording());
}

// The order matters: the device stops first so that the last drain misses nothing, and moving the
// writer out then ends FilmFrames. The path is published only if Finish succeeds.
Task RecordButton::StopRecording() {
    if (!_writer) co_return;
    if (_device) _device->Stop();
    CommitHeard();
    std::unique_ptr<Mp4Writer> writer = std::move(_writer);
    if (writer->Finish())
        _path = _recording;
    else
        Log::Error("Video message: {}", writer->error());
    writer.reset();
    if (_saveInstruction) _saveInstruction->PlayAudio();
    if (_squashBump && !_squashBump->looping()) _squashBump->StartBumpLoop();
    if (_savedVideoFeedback) _savedVideoFeedback->SetActive(false);
    co_return;
}

std::vector<float> RecordButton::Samples() const {
    std::lock_guard guard(_lock);
    return _samples;
}

// Needs the device for its sample rate. The clip gets a copy of the take, and the bump resumes
// once the clip's length has passed.
void RecordButton::PlayRecordedSentence() {
    if (!_device || !_audioSource) return;
    if (_squashBump) _squashBump->StopBumpLoop();
    _audioSource->Stop();
    auto clip = std::make_shared<AudioClip>("preview", Samples(), _inputChannels, _device->sampleRate());
    _audioSource->SetVolume(1);
    _audioSource->SetClip(clip);
    _audioSource->Play();
    StartTask(BumpAgainAfter(clip->length()));
}

Task RecordButton::BumpAgainAfter(float seconds) {
    co_await WaitSeconds{seconds};
    if (_squashBump) _squashBump->StartBumpLoop();
}

void RecordButton::StopRecordedSentence() {
    if (_audioSource) _audioSource->Stop();
}

// Taking the path out makes a second press do nothing until another video is recorded.
void RecordButton::SaveVideo() {
    if (_path.empty()) return;
    const std::filesystem::path file = std::exchange(_path, {});
    _lastSave = NativeGallerySaver::Save(file, [this] {
        if (_squashBump) _squashBump->StopBumpLoop();
    });
    if (_lastSave.saved && _savedVideoFeedback) _savedVideoFeedback->SetActive(true);
}

} // namespace Quillane
