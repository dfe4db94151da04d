#pragma once

#include <exception>
#include <functional>
#include <string>

namespace Quillane {

// What every backend request does when an answer cannot be read, and the boundary that keeps such a
// failure (or a throwing handler) from leaving the frame loop.
class WebRequestFailure {
public:
    // Shows the ConnectionErrorModal with `retry`, then reports and raises the message
    // "<url> : cannot parse response: <answer> // reason : <parser's message>".
    [[noreturn]] static void Unreadable(const std::string& url, const std::string& answer,
                                        const std::exception& reason, std::function<void()> retry);
    // Runs a completion; whatever it raises ends there (already reported, or logged here with its
    // secrets masked).
    static void Guard(const std::string& url, const std::function<void()>& completion);
};

} // namespace Quillane
