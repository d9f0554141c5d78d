// The truck's level file and the level chosen from it, kept across scenes.
#pragma once

#include "core/Key.h"
#include "core/LevelDefinition.h"
#include "engine/objects/Component.h"

#include <memory>

namespace marvoni {

class MG_GameEconomy : public Component, public LevelDefinition {
public:
    static constexpr Key levelFile = "levels/MG_GameDate.json";

    static inline Ref<MG_GameEconomy> instance;

    /// Reads the level file anew and selects the first level.
    void loadGameData();
    /// If the level cannot be read, this logs why, changes nothing and returns false.
    bool initializeData(int levelNumberFromLevel);

    void onCreate() override;
    static void describe(Schema<MG_GameEconomy>& schema);

private:
    std::shared_ptr<const Data> orderData;
};

} // namespace marvoni
