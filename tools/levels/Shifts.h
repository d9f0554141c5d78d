// Turns a level plan into shifts: who comes, what they order, how long they wait and what the player must reach.
#pragma once

#include "core/LevelDefinition.h"
#include "levels/KitchenFacts.h"
#include "levels/LevelPlan.h"

namespace marvoni {

/// The three jobs of one level. The same plan always gives the same ones.
std::vector<LevelDefinition> designLevel(const LevelPlan& plan, const KitchenFacts& facts, int level);

/// A job as the level files hold it.
Data toLevelFileEntry(const LevelDefinition& job);

} // namespace marvoni
