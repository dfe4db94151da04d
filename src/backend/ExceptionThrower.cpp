/*
 * Turns an error into an analytics event, a log line and a throw, in that order, so the event is
 * raised before control leaves. The overloads that take an exception rethrow it as it is, which
 * keeps its type for the caller's handlers.
 */
#include "backend/ExceptionThrower.h"

#include "app/Analytics.h"
#include "backend/SecretRedactor.h"
#include "platform/core/Log.h"

#include <stdexcept>

namespace Quillane {

namespace {

// An exception_ptr can only be read by rethrowing it; anything but a std::exception gets a fixed
// text.
std::string MessageOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

} // namespace

void ExceptionThrower::Report(const std::string& message) {
    Analytics::Instance().TrackEvent(
        EVENT_NAME, Analytics::GetEventParameter(MESSAGE_PARAMETER, SecretRedactor::RedactKnown(message)));
}

void ExceptionThrower::ThrowException(std::exception_ptr error) {
    ThrowException(error, MessageOf(error));
}

void ExceptionThrower::ThrowException(const std::string& message) {
    Report(message);
    Log::Error("{}", SecretRedactor::RedactKnown(message));
    throw std::runtime_error(message);
}

void ExceptionThrower::ThrowException(std::exception_ptr error, const std::string& message) {
    Report(message);
    // The report carries the caller's message, the log the exception's own.
    Log::Error("{}", SecretRedactor::RedactKnown(MessageOf(error)));
    std::rethrow_exception(error);
}

} // namespace Quillane
