// While one lives, this process can write no byte to any file, so every write of the save fails.
#pragma once

#include <csignal>
#include <sys/resource.h>

namespace marvoni {

class FailingWrites {
public:
    FailingWrites() {
        getrlimit(RLIMIT_FSIZE, &roomy);
        const rlimit none{0, roomy.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FailingWrites() {
        setrlimit(RLIMIT_FSIZE, &roomy);
        signal(SIGXFSZ, oldHandler);
    }
    FailingWrites(const FailingWrites&) = delete;
    FailingWrites& operator=(const FailingWrites&) = delete;

private:
    rlimit roomy{};
    /// Left alone, the signal would end the process at the first write.
    void (*oldHandler)(int) = signal(SIGXFSZ, SIG_IGN);
};

} // namespace marvoni
