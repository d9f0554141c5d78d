#include "playtest/Player.h"

#include <gtest/gtest.h>

int main(int count, char** arguments) {
    // Any fault fails the test in which it happened.
    marvoni::Player::onFaultsLeft = [](const std::vector<std::string>& faults) {
        for (const auto& fault : faults)
            ADD_FAILURE() << "fault: " << fault;
    };
    testing::InitGoogleTest(&count, arguments);
    return RUN_ALL_TESTS();
}
