// A real web or mail server that lives as long as this object. See loopback_server.py for the kinds.
#pragma once

#include "platform/TemporaryDirectory.h"
#include "platform/network/MailDelivery.h"

namespace marvoni {

class LoopbackServer {
public:
    explicit LoopbackServer(const std::string& kind);
    ~LoopbackServer();

    void put(const std::string& name, const std::string& bytes);
    std::string address(const std::string& path) const;
    std::string certificateAuthority() const { return home / "ca.pem"; }
    /// Settings with which this mail server accepts a message.
    MailSettings mailSettings() const;
    /// What the server has noted so far under "requests", "logins" or "mail".
    std::string noted(const std::string& name) const;

private:
    TemporaryDirectory home;
    std::string kind;
    int process = 0;
    int lifeline = 0;
    int port = 0;
};

} // namespace marvoni
