/*
 * Answers the game's questions about the computer through SDL, the C library and the system
 * clocks. Times are counted in ticks of 100 nanoseconds: wall-clock time from the start of year
 * one, steady time from a start of its own. Calls that need SDL's video part check for it first,
 * so they can be made without a window.
 */
#include "platform/DesktopDevice.h"

#include "engine/Log.h"

#include <SDL.h>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <ifaddrs.h>
#include <net/if.h>
#include <stdexcept>

namespace marvoni {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
// These days come to 62,135,596,800 seconds, the distance between the two calendars' zero points.
constexpr std::chrono::days fromYearOneTo1970{719'162};

/// Copies and frees a text that SDL allocated.
std::string take(char* text) {
    // SDL returns null on failure, which becomes an empty text here.
    std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
}

std::string takeDirectory(char* path, const std::string& what) {
    std::string directory = take(path);
    if (directory.empty())
        throw std::runtime_error("cannot find " + what + ": " + SDL_GetError());
    // SDL ends this path with a separator, which callers do not expect.
    directory.pop_back();
    return directory;
}

} // namespace

DesktopDevice::DesktopDevice(std::string dataDirectory) : directory(std::move(dataDirectory)) {}

std::string DesktopDevice::userDataDirectory() {
    // Where SDL would put it, but not made here: the save makes it, and can tell the player why not when it cannot.
    std::string base;
    // A variable that is set but empty counts as unset, so the next choice is tried.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        base = data;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::string(home) + "/.local/share";
    else
        throw std::runtime_error("cannot find a folder for the save, as neither XDG_DATA_HOME nor HOME is set");
    while (base.ends_with('/'))
        base.pop_back();
    return base + "/marvoni";
}

std::string DesktopDevice::programDirectory() {
    return takeDirectory(SDL_GetBasePath(), "the program's directory");
}

// The first moment of 1970 gives 621,355,968,000,000,000. This follows the system clock, so it
// jumps when the user changes the time; steadyTicks does not.
std::int64_t DesktopDevice::universalTicks() const {
    const Ticks since1970 = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return (since1970 + fromYearOneTo1970).count();
}

// Looks up the offset in force at the given moment, not now, so summer time is right for past and
// future dates. Two hours east of UTC gives 72,000,000,000 ticks. If the conversion fails, local
// time is taken to be UTC.
std::int64_t DesktopDevice::localOffsetTicks(std::int64_t universal) const {
    const std::time_t seconds = Ticks(universal) / std::chrono::seconds(1) -
                                std::chrono::duration_cast<std::chrono::seconds>(fromYearOneTo1970).count();
    std::tm local{};
    if (!localtime_r(&seconds, &local))
        return 0;
    return Ticks(std::chrono::seconds(local.tm_gmtoff)).count();
}

std::int64_t DesktopDevice::steadyTicks() const {
#ifdef CLOCK_BOOTTIME
    // Unlike the standard library's steady clock, this one goes on while the computer sleeps.
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const auto sinceStart = std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
#else
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
#endif
    // Only differences between two readings mean anything, and only within one run of the
    // computer.
    return std::chrono::duration_cast<Ticks>(sinceStart).count();
}

std::string DesktopDevice::version() const {
    return MARVONI_VERSION;
}

int DesktopDevice::memoryMiB() const {
    return SDL_GetSystemRAM();
}

// True when a running interface other than loopback has an IPv4 or IPv6 address. No server is
// contacted, so a request can still fail.
bool DesktopDevice::isNetworkReachable() const {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return false;
    bool reachable = false;
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
        // An interface may be listed without an address.
        const int family = each->ifa_addr ? each->ifa_addr->sa_family : AF_UNSPEC;
        const bool connected = (each->ifa_flags & IFF_RUNNING) && !(each->ifa_flags & IFF_LOOPBACK);
        reachable |= connected && (family == AF_INET || family == AF_INET6);
    }
    freeifaddrs(interfaces);
    return reachable;
}

std::string DesktopDevice::clipboardText() const {
    return SDL_WasInit(SDL_INIT_VIDEO) ? take(SDL_GetClipboardText()) : "";
}

// A failure is only logged; the caller does not learn of it.
void DesktopDevice::openLink(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0)
        logWarning("cannot open " + address + ": " + SDL_GetError());
}

void DesktopDevice::keepScreenOn(bool on) {
    if (on)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void DesktopDevice::setTextInput(bool wanted) {
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        return;
    if (wanted)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

} // namespace marvoni
