#pragma once

#include "mail/Mail.h"

namespace Quillane::Server {

// Delivers the account mails. Only "mail to <address>: <subject>" is ever logged: the body
// holds the secret link or code.
class MailSender {
public:
    virtual ~MailSender() = default;
    // Throws when the mail could not be handed over.
    virtual void Send(const Mail& mail) = 0;
};

} // namespace Quillane::Server
