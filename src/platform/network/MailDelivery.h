// Sends one e-mail through an SMTP server, logging in only once the connection is encrypted and the server verified.
// The message comes from the account that logs in; a server may refuse any other sender, and rightly so.
#pragma once

#include "platform/network/Transfer.h"

struct curl_mime;
struct curl_slist;

namespace marvoni {

struct MailSettings {
    std::string server;
    /// Its user name is also the address that the mail comes from.
    std::string account;
    std::string password;
    std::string recipient;
    int port = 587;
    std::string certificateAuthority;
    /// A send that has not finished by then has failed.
    long timeoutSeconds = 30;

    /// MARVONI_MAIL_SERVER, MARVONI_MAIL_ACCOUNT, MARVONI_MAIL_PASSWORD and MARVONI_MAIL_RECIPIENT.
    static MailSettings fromEnvironment();
};

/// It goes out from the account of the settings, to their recipient, dated and with a Message-ID of its own.
struct Mail {
    /// Where answers go: the address of whoever wrote it.
    std::string replyTo;
    std::string subject;
    std::string body;
};

class MailDelivery : public Transfer {
public:
    /// Fails at once when a setting is missing or a header would hold a line break.
    MailDelivery(const MailSettings& settings, const Mail& mail);
    ~MailDelivery() override;

private:
    curl_slist* recipients = nullptr;
    curl_slist* headers = nullptr;
    curl_mime* content = nullptr;
};

} // namespace marvoni
