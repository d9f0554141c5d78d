/*
 * Sets up a libcurl request whose answer collects in memory while the owner polls. libcurl calls
 * back before it sends a request and for each piece that arrives, and either callback can end the
 * transfer with a reason of its own. Once libcurl reports success, the web status gets the last
 * word.
 */
#include "platform/network/Download.h"

#include <curl/curl.h>
#include <strings.h>

namespace marvoni {
namespace {

constexpr long patienceSeconds = 30;
constexpr long mostRedirects = 8;
constexpr long httpOk = 200;

} // namespace

bool isWebAddress(const std::string& address) {
    return strncasecmp(address.c_str(), "http://", 7) == 0 || strncasecmp(address.c_str(), "https://", 8) == 0;
}

std::string addressOfFile(const std::string& path) {
    std::string address = "file://";
    for (const char& letter : path) {
        char* escaped = curl_easy_escape(nullptr, &letter, 1);
        address += letter == '/' ? "/" : escaped;
        curl_free(escaped);
    }
    return address;
}

Download::Download(const std::string& address, std::size_t sizeLimit, const std::string& certificateAuthority)
    : Transfer(certificateAuthority), sizeLimit(sizeLimit), fromTheWeb(isWebAddress(address)) {
    curl_easy_setopt(request, CURLOPT_URL, address.c_str());
    // Redirects are held to this list too, so a web address cannot lead to a local file.
    curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, fromTheWeb ? "http,https" : "file");
    curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(request, CURLOPT_MAXREDIRS, mostRedirects);
    curl_easy_setopt(request, CURLOPT_CONNECTTIMEOUT, patienceSeconds);
    // There is no limit on the whole time, only on stalling: a slow but steady download may go on.
    curl_easy_setopt(request, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(request, CURLOPT_LOW_SPEED_TIME, patienceSeconds);
    curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, &Download::receive);
    curl_easy_setopt(request, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(request, CURLOPT_PREREQFUNCTION, &Download::checkConnection);
    curl_easy_setopt(request, CURLOPT_PREREQDATA, this);
}

Download::~Download() {
    // Needed here and not only in the base class, because `received` is gone by the time the base
    // destructor runs.
    stop();
}

float Download::progress() const {
    curl_off_t total = 0;
    curl_easy_getinfo(request, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    return total > 0 ? static_cast<float>(received.size()) / total : 0;
}

std::size_t Download::receive(char* data, std::size_t, std::size_t size, void* download) {
    auto& self = *static_cast<Download*>(download);
    // An answer of exactly `sizeLimit` bytes still passes. Returning 0 makes libcurl abort, and
    // its general error then leaves the reason given here in place.
    if (self.received.size() + size > self.sizeLimit) {
        self.fail("The file is too large");
        return 0;
    }
    self.received.append(data, size);
    return size;
}

// Runs for each request, redirects included, once connected but before anything is sent. Going
// from http to https is accepted, and from then on http is refused.
int Download::checkConnection(void* download, char*, char*, int, int) {
    auto& self = *static_cast<Download*>(download);
    const char* scheme = nullptr;
    curl_easy_getinfo(self.request, CURLINFO_SCHEME, &scheme);
    const bool secure = scheme && strcasecmp(scheme, "https") == 0;
    if (self.wasSecure && !secure) {
        self.fail("The server redirected to an insecure address");
        return CURL_PREREQFUNC_ABORT;
    }
    self.wasSecure = secure;
    return CURL_PREREQFUNC_OK;
}

void Download::onSuccess() {
    long status = 0;
    curl_easy_getinfo(request, CURLINFO_RESPONSE_CODE, &status);
    // To libcurl a 404 page is a success, so the status is checked here; a file has no such
    // status.
    if (fromTheWeb && status != httpOk)
        fail("The server answered with status " + std::to_string(status));
}

} // namespace marvoni
