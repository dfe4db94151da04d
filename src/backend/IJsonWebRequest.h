#pragma once

#include "platform/core/Event.h"

#include <string>

namespace Quillane {

// What the request queue and the error screens need of a backend request, whatever its body types.
class IJsonWebRequest {
public:
    virtual ~IJsonWebRequest() = default;

    // Raised with the request itself once an answer was read (or the call failed below HTTP).
    // Request objects are pooled and keep their subscribers: every handler unsubscribes itself first.
    Event<IJsonWebRequest&> Completed;

    virtual void Execute() = 0;
    // No HTTP request was ever built on this object.
    virtual bool GetIsNull() const = 0;
    // The transport's text of the last call's failure, empty when none.
    virtual std::string GetError() const = 0;
    virtual bool GetIsHttpError() const = 0;
    virtual bool GetIsNetworkError() const = 0;
    // The `error` member of the parsed answer, empty when there is none.
    virtual std::string GetResultError() const = 0;
    virtual const std::string& GetUrl() const = 0;
};

} // namespace Quillane
