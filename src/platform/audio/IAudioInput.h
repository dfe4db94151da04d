#pragma once

#include <functional>
#include <span>

namespace Quillane {

// A sound input (a microphone) streaming what it hears: each buffer of interleaved floats goes to the
// receiver on the device's own thread, which must not wait on the main thread.
class IAudioInput {
public:
    using Receiver = std::function<void(std::span<const float> samples)>;
    virtual ~IAudioInput() = default;
    // Starts hearing; false (logged) when there is no device to hear with.
    virtual bool Start(Receiver receiver) = 0;
    // Stops; the receiver is not called any more once this returns.
    virtual void Stop() = 0;
    virtual int sampleRate() const = 0;
    virtual int channels() const = 0;
};

} // namespace Quillane
