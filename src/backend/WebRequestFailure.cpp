#include "backend/WebRequestFailure.h"

#include "backend/ConnectionErrorModal.h"
#include "backend/ExceptionThrower.h"
#include "backend/SecretRedactor.h"
#include "backend/WebAPI.h"
#include "platform/core/Log.h"
#include "platform/core/PersistentService.h"

#include <stdexcept>

namespace Quillane {

namespace {

// Raised after an unreadable answer was shown and reported, so the boundary does not log it twice.
class ReportedFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace

void WebRequestFailure::Unreadable(const std::string& url, const std::string& answer,
                                   const std::exception& reason, std::function<void()> retry) {
    const std::string message = url + " : cannot parse response: " + answer + " // reason : " + reason.what();
    if (ConnectionErrorModal* modal = ConnectionErrorModal::Instance())
        modal->ShowError(std::move(retry));
    else
        Log::Error("No connection error modal to offer a retry of {}", url);
    try {
        ExceptionThrower::ThrowException(message);
    } catch (const std::exception&) {
        throw ReportedFailure(url);
    }
}

void WebRequestFailure::HandlerFailed(IJsonWebRequest& request) {
    if (WebAPI* api = PersistentService<WebAPI>::Existing()) api->Release(request);
}

void WebRequestFailure::Guard(const std::string& url, const std::function<void()>& completion) {
    try {
        completion();
    } catch (const ReportedFailure&) {
        // Shown, reported and logged: the request stays in flight until a retry reads.
    } catch (const std::exception& error) {
        Log::Error("A completion of {} failed: {}", url, SecretRedactor::RedactKnown(error.what()));
    } catch (...) {
        Log::Error("A completion of {} failed", url);
    }
}

} // namespace Quillane
