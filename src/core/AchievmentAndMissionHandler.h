// Play adds to the progress of achievements here. The achievements panel reads the same saved keys.
#pragma once

#include "core/Core.h"
#include "core/SavedCount.h"
#include "core/keys/Achievements.h"
#include "engine/Stage.h"
#include "engine/objects/Component.h"

namespace marvoni {

// Wraps the saved key of one achievement's progress in its own type, so a bare key passed to get
// or add does not compile.
struct AchievementCounter {
    Key key;
};

// These constants hold keys and no counts. The number lives in the save, so all users of a counter
// share it.
inline constexpr AchievementCounter NON_STOP_COOKING_CHEF{Nonstop_Cooking_Chef};
inline constexpr AchievementCounter OUT_OF_COINS{Out_of_Coins};
inline constexpr AchievementCounter GOOD_DAY{Good_Day};
inline constexpr AchievementCounter BEING_LAZY{Being_Lazy};
inline constexpr AchievementCounter CUSTOMER_SATISFACTION{Customers_Satisfaction};
inline constexpr AchievementCounter CUSTOMER_BONUS{Bonus_Customer};
inline constexpr AchievementCounter FOOD_ON_FIRE{Food_on_Fire};
inline constexpr AchievementCounter REWARDED_CHEF{Rewarded_Chef};
inline constexpr AchievementCounter HOT_SUMMER_COLD_WINTER{Hot_Summer_Cold_Winter};
inline constexpr AchievementCounter FAMOUS_RESTAURANT_IN_TOWN{Famous_Restaurant_in_Town};
inline constexpr AchievementCounter POPULAR_RESTAURANT{Popular_Restaurant};
inline constexpr AchievementCounter DELICIOUS_CRABS{Delicious_Crabs};

// Keeps no progress of its own: reading and adding both go straight to the save.
class AchievmentAndMissionHandler : public Component {
public:
    static inline Ref<AchievmentAndMissionHandler> instance;

    int get(const AchievementCounter& counter) const { return saved().getInt(counter.key); }
    // Can be const because it changes the save and not this component.
    void add(const AchievementCounter& counter, int amount = 1) const { addToSaved(counter.key, amount); }

    void onCreate() override { becomeInstance(instance); }
    int startOrder() const override { return beforeTheScene; }
};

// Follows instance without a check, so a handler must have been through onCreate before the first
// call.
inline AchievmentAndMissionHandler& achievements() {
    return *AchievmentAndMissionHandler::instance;
}

} // namespace marvoni
