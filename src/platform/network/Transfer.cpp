/*
 * Drives a libcurl request through a multi handle, so that each poll does only what can be done
 * without waiting. Subclasses set their options in their constructors, before the first poll
 * starts the request.
 */
#include "platform/network/Transfer.h"

#include <curl/curl.h>
#include <utility>

namespace marvoni {

Transfer::Transfer(const std::string& certificateAuthority) : request(curl_easy_init()), pump(curl_multi_init()) {
    curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(request, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(request, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!certificateAuthority.empty())
        curl_easy_setopt(request, CURLOPT_CAINFO, certificateAuthority.c_str());
}

Transfer::~Transfer() {
    stop();
}

// A subclass destructor calls this and the base destructor calls it again; the second time the
// handles are null, and libcurl ignores them.
void Transfer::stop() {
    curl_multi_remove_handle(pump, request);
    curl_easy_cleanup(std::exchange(request, nullptr));
    curl_multi_cleanup(std::exchange(pump, nullptr));
}

// The first reason stays, so a callback's own words outlast libcurl's general error for the abort.
void Transfer::fail(const std::string& reason) {
    finished = true;
    if (failure.empty())
        failure = reason;
}

bool Transfer::poll() {
    if (finished)
        return true;
    if (!std::exchange(started, true))
        curl_multi_add_handle(pump, request);

    int count = 0;
    if (const CURLMcode code = curl_multi_perform(pump, &count); code != CURLM_OK) {
        fail(curl_multi_strerror(code));
    } else if (const CURLMsg* outcome = curl_multi_info_read(pump, &count)) {
        // Set before onSuccess, which may still turn the outcome into a failure.
        finished = true;
        if (outcome->data.result == CURLE_OK)
            onSuccess();
        else
            fail(curl_easy_strerror(outcome->data.result));
    }
    return finished;
}

} // namespace marvoni
