/*
 * Turns a reading and its captured sound into an mp4. Record opens a writer, then for each
 * sentence sets the label, commits the card as a still frame and commits the take's buffers, all
 * placed on one timeline by a running offset. Fail keeps the reason when a step stops the
 * recording, and _path is set after the writer has finished, which is what SaveToGallery relies
 * on.
 */
#include "reading/video/ReadAloneVideoRecorder.h"

#include "platform/audio/Mixer.h"
#include "platform/core/Log.h"
#include "platform/io/NativeGallerySaver.h"
#include "platform/media/Mp4Writer.h"
#include "platform/render/Capture.h"
#include "platform/render/RenderSystem.h"
#include "progression/ProgressionAccount.h"
#include "reading/video/RecordingFile.h"

#include <regex>

namespace Quillane {

// Tags go first, then the marks: "<b>les</b>[link]amis" becomes "les[link]amis", then "les amis".
// The lazy pattern ends at the nearest ">", so text between two tags survives.
std::string ReadAloneVideoRecorder::CardSentence(const std::string& sentence) {
    static const std::regex tag("<.*?>");
    std::string plain = std::regex_replace(sentence, tag, "");
    static const std::regex link("\\[link\\]");
    return std::regex_replace(plain, link, " ");
}

void ReadAloneVideoRecorder::Fail(std::string why) {
    _failure = std::move(why);
    Log::Error("Reading video: {}", _failure);
}

// Draws the card now, reads it back and commits it at timeNs. The read-back size must match the
// one the writer was opened with. On false the reason is already in _failure, so the caller just
// stops.
bool ReadAloneVideoRecorder::CommitCard(Mp4Writer& writer, std::int64_t timeNs) {
    RenderSystem* render = RenderSystem::TryCurrent();
    Camera* camera = _renderToTextureCamera.get();
    if (render == nullptr || camera == nullptr || !render->RenderToTarget(*camera)) {
        Fail("the card cannot be drawn");
        return false;
    }
    const Texture card = Capture::RenderTargetToTexture(render->renderer(), _renderTexture);
    if (!card || card.width() != writer.settings().width || card.height() != writer.settings().height) {
        Fail("the card cannot be read back");
        return false;
    }
    if (!writer.CommitFrame(card.pixels(), timeNs)) {
        Fail(writer.error());
        return false;
    }
    return true;
}

Task ReadAloneVideoRecorder::Record(ReadAloneData text, PcmSamplesBySentence samples,
                                    TimestampsBySentence timestamps, ProgressDelegate progress) {
    // Cleared before anything can fail, so a failed run never leaves an earlier video for
    // SaveToGallery to pick up.
    _path.clear();
    _failure.clear();
    std::size_t total = 0;
    for (const auto& buffers : samples)
        total += buffers.size();

    ReadAloneVideoRecorderCanvas* canvas = _canvas.get();
    const std::string child = ProgressionAccount::Get().CurrentProfileName();
    if (canvas != nullptr) {
        if (canvas->_title) canvas->_title->SetText(text.StoryName);
        if (canvas->_reader)
            canvas->_reader->SetText(_readerPrefix + (child.empty() ? _defaultFirstName : child));
    }

    Mp4WriterSettings settings;
    settings.width = _renderTexture.width();
    settings.height = _renderTexture.height();
    settings.framesPerSecond = _framesPerSecond;
    settings.sampleRate = Mixer::Shared().frequency();
    settings.channels = Mixer::Shared().channels();
    const std::filesystem::path file =
        RecordingFile::NewPath(RecordingFile::Name("Lecture", child, "profil"));
    std::string error;
    std::unique_ptr<Mp4Writer> writer = file.empty() ? nullptr : Mp4Writer::Open(file, settings, error);
    if (!writer) {
        Fail(file.empty() ? "no folder for the recording" : error);
        co_return;
    }

    std::int64_t offset = 0;
    std::size_t done = 0;
    // The timestamps decide how many cards there are. A sentence without text gets an empty label,
    // and one without samples gets a silent card.
    for (std::size_t i = 0; i < timestamps.size(); ++i) {
        if (canvas != nullptr && canvas->_sentence)
            canvas->_sentence->SetText(i < text.Sentences.size() ? CardSentence(text.Sentences[i]) : "");
        if (!CommitCard(*writer, offset)) co_return;
        const auto& stamps = timestamps[i];
        // Pairs buffers with stamps up to the shorter list, so neither index runs past its end.
        const std::size_t buffers = i < samples.size() ? std::min(samples[i].size(), stamps.size()) : 0;
        for (std::size_t d = 0; d < buffers; ++d) {
            if (!writer->CommitSamples(samples[i][d], offset + stamps[d])) {
                Fail(writer->error());
                co_return;
            }
            // With 45 buffers this reports 20/45 and 40/45, and the 1.0 comes after the file is
            // finished. The total cannot be zero here, since a buffer has just been committed.
            if (++done % BuffersPerReport == 0) {
                if (progress) progress(static_cast<float>(done) / static_cast<float>(total));
                co_await WaitSecondsRealtime{0.001};
            }
        }
        // Stamps restart at zero for each sentence, so the offset carries the timeline on: a last
        // stamp of 3,000,000,000 puts the next card at 3,002,500,000.
        offset += (stamps.empty() ? 0 : stamps.back()) + SentenceGapNs;
    }
    // The last card is committed again at the closing offset, so the picture track reaches the end
    // of the timeline. Without sentences this is the sole frame, at time 0.
    if (!CommitCard(*writer, offset)) co_return;
    if (!writer->Finish()) {
        Fail(writer->error());
        co_return;
    }
    writer.reset();
    _path = file;
    if (progress) progress(1.0f);
    Log::Info("Reading video: {} written", _path.string());
}

GallerySave ReadAloneVideoRecorder::SaveToGallery() {
    if (_path.empty()) return {false, {}, "no video has been written"};
    // Taking the path out means a second call reports that there is no video, whatever the first
    // save returned.
    const std::filesystem::path file = std::exchange(_path, {});
    return NativeGallerySaver::Save(file, {});
}

} // namespace Quillane
