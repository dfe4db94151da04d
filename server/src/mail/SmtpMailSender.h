#pragma once

#include "core/ServerConfig.h"
#include "mail/MailSender.h"

namespace Quillane::Server {

// Sends through an SMTP server with libcurl (STARTTLS when the server offers it).
class SmtpMailSender final : public MailSender {
public:
    SmtpMailSender(SmtpSettings settings, std::string password);
    void Send(const Mail& mail) override;

private:
    SmtpSettings _settings;
    std::string _password;
};

} // namespace Quillane::Server
