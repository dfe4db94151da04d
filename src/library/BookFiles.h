#pragma once

#include "library/LibraryTask.h"
#include "wire/LibraryBodies.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quillane {

class AudioClip;

// The downloads that fill a book's pages: GETs of the files' addresses (no credentials: the files may
// be on another host), failing with the kind's prefix followed by the transport's text.
class BookFiles {
public:
    static constexpr const char* PDF_ERROR = "LoadPDF error : ";
    static constexpr const char* AUDIO_ERROR = "LoadAudioClip error : ";
    static constexpr const char* TRANSCRIPTION_ERROR = "LoadTranscription error : ";

    static LibraryTask<std::string> Download(const std::string& url, std::string_view errorPrefix);
    static LibraryTask<std::string> LoadFile(const QuillaneAPI::BookPDF& pdf);
    // The narration decoded (MPEG audio and the other formats FFmpeg reads).
    static LibraryTask<std::shared_ptr<const AudioClip>>
    LoadAudioClip(const QuillaneAPI::BookPageAudio& audio);
    static LibraryTask<std::vector<QuillaneAPI::BookPageTranscriptionWord>>
    LoadTranscription(const QuillaneAPI::BookPageJSON& json);
};

} // namespace Quillane
