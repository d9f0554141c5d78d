// One exchange with a server that never blocks a frame: its owner polls it until it has finished.
#pragma once

#include <string>

namespace marvoni {

/// Destroying a transfer abandons it.
class Transfer {
public:
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    /// Does the work that is due and says whether the transfer is over, for better or worse.
    bool poll();
    /// Why it failed; empty while it runs and after a success.
    const std::string& error() const { return failure; }

protected:
    /// Servers must prove themselves to the system's authorities, or to the one in `certificateAuthority` if given.
    explicit Transfer(const std::string& certificateAuthority);
    virtual ~Transfer();

    void fail(const std::string& reason);
    /// Lets go of the connection, after which libcurl reads and writes nothing of the subclass.
    void stop();
    virtual void onSuccess() {}

    void* request;

private:
    void* pump;
    bool started = false;
    bool finished = false;
    std::string failure;
};

} // namespace marvoni
