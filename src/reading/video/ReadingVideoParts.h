#pragma once

namespace Quillane {

class ReadAloneVideoRecorder;
class Scene;
struct ReadAloneVideoLayout;

// The reading video's card: a camera, switched off, drawing into a texture of the video's size only
// when the recorder asks, and the card's canvas (title, reader, sentence, Fenouil) drawn into it.
ReadAloneVideoRecorder& BuildReadAloneVideoRecorder(Scene& scene, const ReadAloneVideoLayout& layout);

} // namespace Quillane
