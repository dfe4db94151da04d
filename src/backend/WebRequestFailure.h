#pragma once

#include <exception>
#include <functional>
#include <string>

namespace Quillane {

class IJsonWebRequest;

// What every backend request does when an answer cannot be read, and the boundary that keeps such a
// failure (or a throwing handler) from leaving the frame loop.
class WebRequestFailure {
public:
    // Shows the ConnectionErrorModal with `retry`, then reports and raises the message
    // "<url> : cannot parse response: <answer> // reason : <parser's message>".
    [[noreturn]] static void Unreadable(const std::string& url, const std::string& answer,
                                        const std::exception& reason, std::function<void()> retry);
    // A completion handler of the request raised: the queue lets go of it (its own handler may not
    // have run) and moves on.
    static void HandlerFailed(IJsonWebRequest& request);
    // Runs a completion; whatever it raises ends there (already reported, or logged here with its
    // secrets masked).
    static void Guard(const std::string& url, const std::function<void()>& completion);
};

} // namespace Quillane
