/*
 * Fetches the files of a book and turns their bytes into what the reader uses: raw text, a decoded
 * clip or a list of words. The loaders build on Download and answer at once with a task that is
 * completed or failed when the response arrives. Download already puts the prefix before its
 * error, so they pass that error on unchanged.
 */
#include "library/BookFiles.h"

#include "platform/audio/AudioClip.h"
#include "platform/io/HttpClient.h"
#include "json/JsonMapper.h"

#include <span>

namespace Quillane {

LibraryTask<std::string> BookFiles::Download(const std::string& url, std::string_view errorPrefix) {
    LibraryTask<std::string> task;
    if (url.empty()) {
        task.Fail(std::string(errorPrefix) + "no address");
        return task;
    }
    HttpRequest request;
    request.url = url;
    request.followRedirects = true;
    // The callback outlives this call, so it keeps its own copy of the prefix, whose view may be
    // gone by then, and of the task, through which the caller is answered.
    HttpClient::Main().Send(
        std::move(request), [task, prefix = std::string(errorPrefix)](HttpResponse response) {
            // The transport's own text comes first; without one the status is told, as in "LoadPDF
            // error : HTTP 404".
            if (response.networkError || response.isHttpError())
                return task.Fail(prefix + (response.error.empty() ? "HTTP " + std::to_string(response.status)
                                                                  : response.error));
            task.Complete(std::move(response.body));
        });
    return task;
}

LibraryTask<std::string> BookFiles::LoadFile(const QuillaneAPI::BookPDF& pdf) {
    return Download(pdf.url, PDF_ERROR);
}

LibraryTask<std::shared_ptr<const AudioClip>>
BookFiles::LoadAudioClip(const QuillaneAPI::BookPageAudio& audio) {
    LibraryTask<std::shared_ptr<const AudioClip>> task;
    Download(audio.url, AUDIO_ERROR).Then([task, url = audio.url](const LibraryTask<std::string>& download) {
        if (download.failed()) return task.Fail(download.error());
        const std::string& bytes = download.result();
        // The span only borrows the downloaded bytes. A null clip means they could not be decoded.
        std::shared_ptr<const AudioClip> clip = AudioClip::Decode(
            url, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
        if (!clip) return task.Fail(std::string(AUDIO_ERROR) + "the narration cannot be decoded");
        task.Complete(std::move(clip));
    });
    return task;
}

LibraryTask<std::vector<QuillaneAPI::BookPageTranscriptionWord>>
BookFiles::LoadTranscription(const QuillaneAPI::BookPageJSON& json) {
    LibraryTask<std::vector<QuillaneAPI::BookPageTranscriptionWord>> task;
    Download(json.url, TRANSCRIPTION_ERROR).Then([task](const LibraryTask<std::string>& download) {
        if (download.failed()) return task.Fail(download.error());
        // A throw while parsing becomes a failed task, so whoever waits for the words still gets
        // an answer.
        try {
            task.Complete(Parse<QuillaneAPI::BookPageJSON>(download.result()).words);
        } catch (const std::exception& error) {
            task.Fail(std::string(TRANSCRIPTION_ERROR) + error.what());
        }
    });
    return task;
}

} // namespace Quillane
