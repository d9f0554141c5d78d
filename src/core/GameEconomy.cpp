/*
 * Reads and writes the player's saved numbers, and loads the job that is about to be played.
 * Prices, times and amounts go straight to the save on each call, with the row's type choosing the
 * rules for reading. For a job, useLevelFile picks the file, and initializeData parses it once and
 * copies the requested job into the LevelDefinition base.
 */
#include "core/GameEconomy.h"

#include "core/Core.h"
#include "core/SavedCount.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "engine/content/Data.h"
#include "engine/objects/Schema.h"

namespace marvoni {

int GameEconomy::getPreffrenceValue(const std::string& preffrenceName) const {
    return saved().getInt(preffrenceName);
}

void GameEconomy::setPreffrenceValue(const std::string& preffrenceName, int value) const {
    saved().setInt(preffrenceName, value);
}

// A saved value that is negative or above the limit is answered with the row's initial value, and
// the save itself is left as it was. With an initial of 20, a saved 9999 reads as 9999, but 10000
// or -1 reads as 20.
int GameEconomy::get(const Property& property) const {
    // Far beyond any price or time that upgrades lead to.
    constexpr int largestBelievable = 9999;
    const int value = saved().getInt(property.key, property.initial);
    return value >= 0 && value <= largestBelievable ? value : property.initial;
}

void GameEconomy::set(const Property& property, int value) const {
    saved().setInt(property.key, value);
}

int GameEconomy::get(const Counter& counter) const {
    const bool isDelivery = counter.key == SET_GET_DELIVERY_CUPCAKE_OF_GAME.key;
    // Inside this class the bare name is the int member, which hides the key of the same name in
    // GameConstants.
    return saved().getInt(counter.key, isDelivery ? deliveryOfCupCakes : 0);
}

// The current reading doubles as the value to start from when nothing is saved. A first delivery
// upgrade of 2 therefore saves 5 + 2 = 7 with the default delivery, not 2.
void GameEconomy::add(const Counter& counter, int amount) const {
    addToSaved(counter.key, amount, get(counter));
}

void GameEconomy::subtract(const Counter& counter, int amount) const {
    add(counter, -amount);
}

// Choosing the file already in use keeps its parsed data. Another file drops it, and the next
// initializeData parses afresh; the job in hand stays until then.
void GameEconomy::useLevelFile(Key file) {
    if (file != levelFile)
        orderData.reset();
    levelFile = file;
}

bool GameEconomy::initializeData(int levelNumberFromLevel, int subLevelNumberFromLevel) {
    try {
        // If loading throws, the pointer stays null, so the next call tries the file again.
        if (!orderData)
            orderData = std::make_shared<Data>(Data::load(resources(), levelFile));
        // The whole job is read before the assignment begins, so a ContentError leaves the
        // previous job intact. Only the LevelDefinition part is replaced; prices, packs and the
        // chosen file stay.
        LevelDefinition::operator=(readLevelDefinition(*orderData, levelNumberFromLevel, subLevelNumberFromLevel));
        return true;
    } catch (const ContentError& error) {
        logError(levelFile + ", level " + std::to_string(levelNumberFromLevel) + ", job " +
                 std::to_string(subLevelNumberFromLevel) + ": " + error.what());
        return false;
    }
}

void GameEconomy::onCreate() {
    becomeInstance(instance);
}

// economy() dereferences the instance that onCreate sets, so this has to come before the objects
// that call it.
int GameEconomy::startOrder() const {
    return beforeTheScene;
}

void GameEconomy::describe(Schema<GameEconomy>& schema) {
    schema.field("instantBoostPack", &GameEconomy::instantBoostPack);
    schema.field("noBurntBoostPack", &GameEconomy::noBurntBoostPack);
    schema.field("doubeleCoinsBoostPack", &GameEconomy::doubeleCoinsBoostPack);
    schema.field("noAngryBoostPack", &GameEconomy::noAngryBoostPack);
    schema.field("extraCustomerPack", &GameEconomy::extraCustomerPack);
    schema.field("extraTimePack", &GameEconomy::extraTimePack);
    schema.field("autoServeBoostPack", &GameEconomy::autoServeBoostPack);
    schema.field("secondChancePack", &GameEconomy::secondChancePack);
    schema.field("priceOfInstantBoostPack", &GameEconomy::priceOfInstantBoostPack);
    schema.field("priceOfNoBurntBoostPack", &GameEconomy::priceOfNoBurntBoostPack);
    schema.field("priceOfAutoServeBoostPack", &GameEconomy::priceOfAutoServeBoostPack);
    schema.field("priceOfDoubeleCoinsBoostPack", &GameEconomy::priceOfDoubeleCoinsBoostPack);
    schema.field("priceOfNoAngryBoostPack", &GameEconomy::priceOfNoAngryBoostPack);
    schema.field("deliveryOfCupCakes", &GameEconomy::deliveryOfCupCakes);
    schema.field("burnStatusNumber", &GameEconomy::burnStatusNumber);
    schema.field("binStatusNumber", &GameEconomy::binStatusNumber);
    schema.field("customerAngryStatusNumber", &GameEconomy::customerAngryStatusNumber);

    // These members are inherited from LevelDefinition, so a member added there needs its own line
    // here to be known to the schema.
    schema.state("levelNumber", &GameEconomy::levelNumber);
    schema.state("subLevelNumber", &GameEconomy::subLevelNumber);
    schema.state("targetTime", &GameEconomy::targetTime);
    schema.state("targetDishes", &GameEconomy::targetDishes);
    schema.state("targetThumbsUp", &GameEconomy::targetThumbsUp);
    schema.state("targetCoins", &GameEconomy::targetCoins);
    schema.state("targetKeys", &GameEconomy::targetKeys);
    schema.state("targetCustomerTime", &GameEconomy::targetCustomerTime);
    schema.state("totalCustomerOfLevel", &GameEconomy::totalCustomerOfLevel);
    schema.state("sideTarget", &GameEconomy::sideTarget);
    schema.state("gpNumber", &GameEconomy::gpNumber);
    schema.state("keyNumber", &GameEconomy::keyNumber);
    schema.state("unlockItemNumbers", &GameEconomy::unlockItemNumbers);
    schema.state("levelDataList", &GameEconomy::levelDataList);
}

} // namespace marvoni
