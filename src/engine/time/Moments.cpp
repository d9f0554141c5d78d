#include "engine/time/Moments.h"

namespace marvoni {
namespace {

constexpr std::int64_t ticksPerMillisecond = 10'000;

} // namespace

Moments::Moments(const Device& device) : device(device), runBegan(steadyNow()) {}

std::int64_t Moments::steadyNow() const {
    return device.steadyTicks() / ticksPerMillisecond;
}

std::int64_t Moments::now() const {
    return device.universalTicks() / ticksPerMillisecond;
}

void Moments::wrote(const std::string& key, std::int64_t moment) {
    written.insert_or_assign(key, Written{moment, steadyNow()});
}

std::optional<std::int64_t> Moments::carriedOn(const std::string& key, std::int64_t moment) const {
    const auto found = written.find(key);
    if (found == written.end())
        return moment + (steadyNow() - runBegan);
    if (found->second.moment != moment)
        return std::nullopt;
    return moment + (steadyNow() - found->second.steady);
}

} // namespace marvoni
