#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "platform/io/PhotoGallery.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "progression/ReadAloneData.h"
#include "reading/video/ReadAloneVideoRecorderCanvas.h"
#include "reading/video/ReadingCaptures.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace Quillane {

class Mp4Writer;

// Writes the reading video: one still card per sentence ("Lu par" and the child's name, the title, the
// sentence) while the child's take of that sentence plays, then hands the file to the gallery.
class ReadAloneVideoRecorder : public Component {
public:
    using ProgressDelegate = std::function<void(float)>;

    // Between two sentences' sound: the card changes this long after a take's last buffer.
    static constexpr std::int64_t SentenceGapNs = 2'500'000;
    // Buffers committed between two progress reports (and yields to the frame loop).
    static constexpr int BuffersPerReport = 20;

    Ref<Camera> _renderToTextureCamera;
    Ref<ReadAloneVideoRecorderCanvas> _canvas;
    Texture _renderTexture; // the card's render target, of the video's size
    int _framesPerSecond = 30;
    std::string _readerPrefix = "Lu par ";
    std::string _defaultFirstName = "votre enfant";
    std::filesystem::path _path; // the finished file, empty until one is written
    std::string _failure;        // why the last recording stopped, empty when it did not

    // Writes the video of `text` from the captures (copied: later captures change nothing); the
    // progress 0..1 is reported every BuffersPerReport buffers.
    Task Record(ReadAloneData text, PcmSamplesBySentence samples, TimestampsBySentence timestamps,
                ProgressDelegate progress);
    // Moves the finished file into the gallery (nothing without one); the last save's result.
    GallerySave SaveToGallery();

    // The sentence as the card shows it: rich-text tags dropped, liaison marks as spaces.
    static std::string CardSentence(const std::string& sentence);

private:
    bool CommitCard(Mp4Writer& writer, std::int64_t timeNs);
    void Fail(std::string why);
};

} // namespace Quillane
