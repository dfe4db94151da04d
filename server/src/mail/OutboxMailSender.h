#pragma once

#include "mail/MailSender.h"

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

namespace Quillane::Server {

// Writes each mail as one .eml file in a folder (private to the server's user), atomically: a
// reader never sees half a mail.
class OutboxMailSender final : public MailSender {
public:
    explicit OutboxMailSender(std::filesystem::path directory);
    void Send(const Mail& mail) override;

    // The mail files of a folder, oldest first.
    static std::vector<std::filesystem::path> List(const std::filesystem::path& directory);

private:
    std::filesystem::path _directory;
    std::atomic<unsigned> _sequence{0};
};

// The text of a mail as stored and sent (headers, blank line, body).
std::string FormatMail(const Mail& mail, const std::string& from);

} // namespace Quillane::Server
