// Fetches one file into memory, from the web or from beside the game.
#pragma once

#include "platform/network/Transfer.h"

namespace marvoni {

bool isWebAddress(const std::string& address);
/// The "file:" address of an absolute path.
std::string addressOfFile(const std::string& path);

/// Succeeds only with the whole of a successful answer, within the size limit, and never steps down from https to http.
class Download : public Transfer {
public:
    static constexpr std::size_t defaultSizeLimit = 64 << 20;

    explicit Download(const std::string& address, std::size_t sizeLimit = defaultSizeLimit,
                      const std::string& certificateAuthority = "");
    ~Download() override;

    /// From 0 to 1; 0 while the size is unknown.
    float progress() const;
    const std::string& bytes() const { return received; }

private:
    static std::size_t receive(char* data, std::size_t, std::size_t size, void* download);
    static int checkConnection(void* download, char*, char*, int, int);
    void onSuccess() override;

    std::size_t sizeLimit;
    bool fromTheWeb;
    bool wasSecure = false;
    std::string received;
};

} // namespace marvoni
