// A desktop computer as the game sees it: its clock, memory, network, clipboard and browser.
#pragma once

#include "engine/host/Host.h"

namespace marvoni {

class DesktopDevice : public Device {
public:
    explicit DesktopDevice(std::string dataDirectory);

    /// Where the system keeps this user's data for the game, which may not have been made yet. Throws
    /// std::runtime_error when there is no such place.
    static std::string userDataDirectory();
    /// Where the running program lies, without a final slash.
    static std::string programDirectory();

    std::int64_t universalTicks() const override;
    std::int64_t localOffsetTicks(std::int64_t universal) const override;
    std::int64_t steadyTicks() const override;
    std::string version() const override;
    int memoryMiB() const override;
    bool isNetworkReachable() const override;
    std::string dataDirectory() const override { return directory; }
    std::string clipboardText() const override;
    void openLink(const std::string& address) override;
    void keepScreenOn(bool on) override;
    void setTextInput(bool wanted) override;

private:
    std::string directory;
};

} // namespace marvoni
