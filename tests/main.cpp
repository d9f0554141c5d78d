#include "playtest/Player.h"

#include <gtest/gtest.h>

#ifdef __SANITIZE_ADDRESS__
// The graphics driver keeps tables for as long as it is loaded, and would take the pointers to them away with it. While
// it stays, the leak check can tell those from real leaks, and needs no list of exceptions.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif

int main(int count, char** arguments) {
    // Any fault fails the test in which it happened.
    marvoni::Player::onFaultsLeft = [](const std::vector<std::string>& faults) {
        for (const auto& fault : faults)
            ADD_FAILURE() << "fault: " << fault;
    };
    testing::InitGoogleTest(&count, arguments);
    return RUN_ALL_TESTS();
}
