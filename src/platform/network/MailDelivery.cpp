/*
 * Builds one message and the SMTP request that sends it, all in the constructor; the sending
 * itself happens as the owner polls. Settings or headers that cannot be used end the transfer
 * before anything is built. The lists and the message body belong to this object and have to
 * outlive the request that points to them.
 */
#include "platform/network/MailDelivery.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <curl/curl.h>
#include <random>
#include <vector>

namespace marvoni {
namespace {

// An unset variable reads as empty, since a string cannot be made from a null pointer.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// The moment as mail writes it, "Tue, 29 Dec 2026 06:40:00 +0100": local time, with English names whatever the locale.
std::string mailDate(std::time_t moment) {
    static constexpr const char* days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // The fields count from different starts: tm_mon and tm_wday from 0, which suits the tables,
    // and tm_year from 1900, so 126 stands for 2026.
    std::tm local{};
    localtime_r(&moment, &local);
    char offset[8];
    std::strftime(offset, sizeof offset, "%z", &local);
    char date[48];
    std::snprintf(date, sizeof date, "%s, %02d %s %d %02d:%02d:%02d %s", days[local.tm_wday], local.tm_mday,
                  months[local.tm_mon], local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec, offset);
    return date;
}

/// Unique across sends and runs: the moment, and a random part for two sends within it, on the account's domain (or the
/// server's, for an account that is no address).
std::string messageId(const MailSettings& settings, std::time_t moment) {
    // An account that ends in "@" has no domain either, and also falls back on the server.
    const std::size_t at = settings.account.rfind('@');
    const std::string domain = at == std::string::npos || at + 1 == settings.account.size()
                                   ? settings.server
                                   : settings.account.substr(at + 1);
    std::random_device random;
    // Two 32-bit draws make up the 64 bits, printed as 16 hex digits with leading zeros.
    const std::uint64_t part = std::uint64_t(random()) << 32 | random();
    char id[40];
    std::snprintf(id, sizeof id, "%lld.%016llx", static_cast<long long>(moment), static_cast<unsigned long long>(part));
    return '<' + std::string(id) + '@' + domain + '>';
}

} // namespace

// The other settings keep their defaults. A variable that is missing shows up only when the
// constructor of MailDelivery finds the empty string.
MailSettings MailSettings::fromEnvironment() {
    return {.server = environment("MARVONI_MAIL_SERVER"),
            .account = environment("MARVONI_MAIL_ACCOUNT"),
            .password = environment("MARVONI_MAIL_PASSWORD"),
            .recipient = environment("MARVONI_MAIL_RECIPIENT")};
}

MailDelivery::MailDelivery(const MailSettings& settings, const Mail& mail) : Transfer(settings.certificateAuthority) {
    // After a failure here the first poll returns true without connecting, and the three pointers
    // stay null, which the destructor's free functions accept.
    if (settings.server.empty() || settings.account.empty() || settings.password.empty() ||
        settings.recipient.empty()) {
        fail("No mail server is configured");
        return;
    }
    // A line break within a value would start a header of its own. The body is not checked, as it
    // travels encoded.
    if ((settings.account + settings.recipient + mail.replyTo + mail.subject).find_first_of("\r\n") !=
        std::string::npos) {
        fail("A header holds a line break");
        return;
    }

    recipients = curl_slist_append(nullptr, settings.recipient.c_str());
    // Taken once, so that the date and the Message-ID name the same moment.
    const std::time_t now = std::time(nullptr);
    std::vector<std::string> lines{"From: " + settings.account, "To: " + settings.recipient, "Subject: " + mail.subject,
                                   "Date: " + mailDate(now), "Message-ID: " + messageId(settings, now)};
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
    // Without encryption the transfer fails, so the password is never sent in the clear.
    curl_easy_setopt(request, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    // Covers the whole exchange, from connecting to the server's last answer.
    curl_easy_setopt(request, CURLOPT_TIMEOUT, settings.timeoutSeconds);
    curl_easy_setopt(request, CURLOPT_USERNAME, settings.account.c_str());
    curl_easy_setopt(request, CURLOPT_PASSWORD, settings.password.c_str());
    curl_easy_setopt(request, CURLOPT_MAIL_FROM, settings.account.c_str());
    // libcurl copies the strings set above, but of the lists and the message it keeps only the
    // pointers.
    curl_easy_setopt(request, CURLOPT_MAIL_RCPT, recipients);
    curl_easy_setopt(request, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(request, CURLOPT_MIMEPOST, content);
}

MailDelivery::~MailDelivery() {
    // The request has to go first, as it still points to what is freed below.
    stop();
    curl_mime_free(content);
    curl_slist_free_all(headers);
    curl_slist_free_all(recipients);
}

} // namespace marvoni
