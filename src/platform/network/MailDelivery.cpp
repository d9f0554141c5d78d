#include "platform/network/MailDelivery.h"

#include <cstdlib>
#include <curl/curl.h>
#include <vector>

namespace marvoni {
namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

MailSettings MailSettings::fromEnvironment() {
    return {.server = environment("MARVONI_MAIL_SERVER"),
            .account = environment("MARVONI_MAIL_ACCOUNT"),
            .password = environment("MARVONI_MAIL_PASSWORD"),
            .recipient = environment("MARVONI_MAIL_RECIPIENT")};
}

MailDelivery::MailDelivery(const MailSettings& settings, const Mail& mail) : Transfer(settings.certificateAuthority) {
    if (settings.server.empty() || settings.account.empty() || settings.password.empty() ||
        settings.recipient.empty()) {
        fail("No mail server is configured");
        return;
    }
    if ((settings.account + settings.recipient + mail.replyTo + mail.subject).find_first_of("\r\n") !=
        std::string::npos) {
        fail("A header holds a line break");
        return;
    }

    recipients = curl_slist_append(nullptr, settings.recipient.c_str());
    std::vector<std::string> lines{"From: " + settings.account, "To: " + settings.recipient,
                                   "Subject: " + mail.subject};
    if (!mail.replyTo.empty())
        lines.push_back("Reply-To: " + mail.replyTo);
    for (const std::string& header : lines)
        headers = curl_slist_append(headers, header.c_str());
    // Encoded, no line of the text can end the message or be too long for a server.
    content = curl_mime_init(request);
    curl_mimepart* text = curl_mime_addpart(content);
    curl_mime_data(text, mail.body.data(), mail.body.size());
    curl_mime_type(text, "text/plain; charset=utf-8");
    curl_mime_encoder(text, "base64");

    curl_easy_setopt(request, CURLOPT_URL, ("smtp://" + settings.server).c_str());
    curl_easy_setopt(request, CURLOPT_PORT, static_cast<long>(settings.port));
    curl_easy_setopt(request, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(request, CURLOPT_TIMEOUT, settings.timeoutSeconds);
    curl_easy_setopt(request, CURLOPT_USERNAME, settings.account.c_str());
    curl_easy_setopt(request, CURLOPT_PASSWORD, settings.password.c_str());
    curl_easy_setopt(request, CURLOPT_MAIL_FROM, settings.account.c_str());
    curl_easy_setopt(request, CURLOPT_MAIL_RCPT, recipients);
    curl_easy_setopt(request, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(request, CURLOPT_MIMEPOST, content);
}

MailDelivery::~MailDelivery() {
    stop();
    curl_mime_free(content);
    curl_slist_free_all(headers);
    curl_slist_free_all(recipients);
}

} // namespace marvoni
