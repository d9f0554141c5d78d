/*
 * Holds the truck's current level and fills it from the level file. The file is parsed once and
 * kept in orderData, so choosing another level through initializeData only looks it up;
 * loadGameData drops the parsed copy to force a new read.
 */
#include "truck/MG_GameEconomy.h"

#include "engine/Log.h"
#include "engine/Stage.h"
#include "engine/content/Data.h"
#include "engine/objects/Schema.h"

namespace marvoni {

void MG_GameEconomy::describe(Schema<MG_GameEconomy>& schema) {
    using Self = MG_GameEconomy;
    schema.state("levelNumber", &Self::levelNumber)
        .state("targetTime", &Self::targetTime)
        .state("targetDishes", &Self::targetDishes)
        .state("targetThumbsUp", &Self::targetThumbsUp)
        .state("targetCoins", &Self::targetCoins)
        .state("targetCustomerTime", &Self::targetCustomerTime)
        .state("sideTarget", &Self::sideTarget)
        .state("gpNumber", &Self::gpNumber)
        .state("totalCustomerOfLevel", &Self::totalCustomerOfLevel);
}

void MG_GameEconomy::onCreate() {
    if (becomeInstance(instance))
        loadGameData();
}

void MG_GameEconomy::loadGameData() {
    orderData.reset();
    initializeData(1);
}

bool MG_GameEconomy::initializeData(int levelNumberFromLevel) {
    try {
        if (!orderData)
            orderData = std::make_shared<Data>(Data::load(resources(), levelFile));
        // The level's number is itself the index, without subtracting one. The right side is read
        // in full before the assignment, so a ContentError leaves the previous level in place.
        LevelDefinition::operator=(readTargetsAndCustomers((*orderData)[levelNumberFromLevel][0]));
        levelNumber = levelNumberFromLevel;
        return true;
    } catch (const ContentError& error) {
        // If loading the file failed, orderData is still empty and the next call tries again.
        logError(levelFile + ", level " + std::to_string(levelNumberFromLevel) + ": " + error.what());
        return false;
    }
}

} // namespace marvoni
