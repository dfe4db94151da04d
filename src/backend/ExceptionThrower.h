#pragma once

#include <exception>
#include <string>

namespace Quillane {

// Reports an error to the backend as the analytics event "application.error" (parameter
// "exceptionMssage"), logs it and raises it. Secrets are masked in the report and the log line.
// The caller's dispatch boundary catches what is raised, so a bad answer never ends the game.
class ExceptionThrower {
public:
    static constexpr const char* EVENT_NAME = "application.error";
    static constexpr const char* MESSAGE_PARAMETER = "exceptionMssage";

    // Reports the exception's message, logs and raises it again.
    [[noreturn]] static void ThrowException(std::exception_ptr error);
    // Reports the message and raises a std::runtime_error carrying it.
    [[noreturn]] static void ThrowException(const std::string& message);
    // Reports the given message, logs and raises the exception.
    [[noreturn]] static void ThrowException(std::exception_ptr error, const std::string& message);

    // The report alone (the three above call it).
    static void Report(const std::string& message);
};

} // namespace Quillane
