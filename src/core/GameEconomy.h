// The game's books: every saved price, time and amount, and the definition of the level being played. It keeps no
// copy of a saved value, so two readers never disagree.
#pragma once

#include "core/Counters.h"
#include "core/GameConstants.h"
#include "core/LevelDefinition.h"
#include "engine/objects/Component.h"

#include <memory>

namespace marvoni {

class GameEconomy : public Component, public LevelDefinition {
public:
    static constexpr Key mainLevelFile = "levels/GameData.json";
    static constexpr Key eventLevelFile = "levels/Event 1.json";

    static inline Ref<GameEconomy> instance;

    // How many of each one purchase in the shop brings.
    int instantBoostPack = 0;
    int noBurntBoostPack = 0;
    int doubeleCoinsBoostPack = 0;
    int noAngryBoostPack = 0;
    int extraCustomerPack = 0;
    int extraTimePack = 0;
    int autoServeBoostPack = 0;
    int secondChancePack = 0;

    // What a power-up costs, in gems.
    int priceOfInstantBoostPack = 25;
    int priceOfNoBurntBoostPack = 30;
    int priceOfAutoServeBoostPack = 35;
    int priceOfDoubeleCoinsBoostPack = 40;
    int priceOfNoAngryBoostPack = 35;

    /// Cupcakes in one delivery before any upgrade.
    int deliveryOfCupCakes = 5;

    // The side target that each mishap breaks.
    int burnStatusNumber = 0;
    int binStatusNumber = 0;
    int customerAngryStatusNumber = 0;

    /// 0 for a key that was never written.
    int getPreffrenceValue(const std::string& preffrenceName) const;
    void setPreffrenceValue(const std::string& preffrenceName, int value) const;

    int get(const Property& property) const;
    void set(const Property& property, int value) const;

    int get(const Counter& counter) const;
    void add(const Counter& counter, int amount) const;
    /// Never refuses: whether the player can afford it is the caller's concern.
    void subtract(const Counter& counter, int amount) const;

    // These choose the file that `initializeData` reads.
    void loadGameData() { useLevelFile(mainLevelFile); }
    void loadEvent1Data() { useLevelFile(eventLevelFile); }
    /// Makes that job, counted from 1, the one in hand. If it cannot be read, this logs why, changes nothing and
    /// returns false, and no shift may start.
    bool initializeData(int levelNumberFromLevel, int subLevelNumberFromLevel);

    void onCreate() override;
    int startOrder() const override;
    static void describe(Schema<GameEconomy>& schema);

private:
    void useLevelFile(Key file);

    Key levelFile = mainLevelFile;
    /// Parsed when a level is first asked for, which keeps it out of the game's start.
    std::shared_ptr<const Data> orderData;
};

inline GameEconomy& economy() {
    return *GameEconomy::instance;
}

} // namespace marvoni
