#include "levels/Shifts.h"

#include "engine/Geometry.h"
#include "engine/Random.h"
#include "shift/Targets.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>

namespace marvoni {
namespace {

using Orders = std::vector<std::string>;

constexpr int jobsPerLevel = 3;
constexpr int fewestCustomers = 4;

/// A figure of the design, as it is with no pressure and with the most.
struct Ramp {
    float easy;
    float hard;

    float at(float pressure) const { return mix(easy, hard, pressure); }
};

constexpr Ramp customerCount{7, 16};
constexpr Ramp chanceOfSecondOrder{0.3f, 0.75f};
constexpr Ramp chanceOfThirdOrder{0, 0.45f};
/// How much likelier a dish is than one with an ingredient fewer.
constexpr Ramp tasteForToppings{0.7f, 1.15f};
/// Full patience, in times the slowest dish. One order gets a third of it.
constexpr Ramp patienceInDishes{8, 5.5f};
/// The clock, in times what a person needs.
constexpr Ramp clockSlack{1.2f, 1.05f};
/// How much of what the customers bring the target asks for.
constexpr Ramp targetShare{0.7f, 0.88f};
constexpr Ramp thumbsShare{0.55f, 0.78f};
/// From the first level to the last: how many of a dish the kitchen makes at a time, and how many of the price upgrades
/// the coin targets count on. Those are bought after the devices, so they come late.
constexpr Ramp capacity{1, 2};
constexpr Ramp priceUpgrades{0, 0.75f};

// A customer is angry at half of their patience, and one who leaves ends a shift that forbids it.
constexpr float patienceForThumbs = 1.5f;
constexpr float patienceForNoAnger = 1.4f;
constexpr float secondsPerTap = 0.8f;
/// Among the dishes of its kind, on the level that brings it.
constexpr float shareOfNewDish = 0.6f;

int rounded(float value, int step) {
    return std::max(1, static_cast<int>(std::lround(value / static_cast<float>(step)))) * step;
}

/// Most keys lie on the first job; the others are a reason to come back.
int keyJobOf(const LevelPlan& plan, int level) {
    constexpr int keyJobs[] = {0, 0, 1, 0, 0, 2, 0, 1};
    return keyJobs[(level - plan.first) % std::ssize(keyJobs)];
}

class JobDesigner {
public:
    JobDesigner(const LevelPlan& plan, const KitchenFacts& facts, int level, int job)
        : plan(plan), facts(facts), level(level), job(job), unlock(plan.unlockAt(level)), menu(plan.menuAt(level)),
          random(plan.restaurant * 100'000 + level * 10 + job),
          progress(static_cast<float>(level - plan.first) / static_cast<float>(plan.last - plan.first)),
          pressure((unlock ? 0.55f : 0.7f) * progress + 0.15f * static_cast<float>(job)) {}

    LevelDefinition design() {
        LevelDefinition shift{.levelNumber = level, .subLevelNumber = job, .gpNumber = plan.restaurant - 1};
        shift.unlockItemNumbers = unlockNumbers();
        shift.sideTarget = sideTarget();
        const int mainTarget = (level + job) % 3;
        shift.targetCustomerTime = patience(mainTarget, shift.sideTarget);
        if (level == plan.first && job == 0) {
            introduceKitchen(shift);
            return shift;
        }

        const int counted = static_cast<int>(std::lround(customerCount.at(pressure) *
                                                         mix(1.0f, plan.crowd, std::min(1.0f, 0.3f + 4 * progress)))) +
                            random.below(-1, 2);
        if (unlock)
            shift.levelDataList.push_back({unlock->dish});
        addCustomers(shift, counted);
        setTarget(shift, mainTarget);
        // With a clock, more customers wait in the wings than the target counts on.
        if (level != plan.first && (level / 2 + level + job) % 2 == 0) {
            shift.targetTime = rounded(secondsOfWork(shift) * clockSlack.at(pressure) * plan.slack, 5);
            addCustomers(shift, counted * 3 / 2);
        }
        return shift;
    }

private:
    void introduceKitchen(LevelDefinition& shift) const {
        for (std::size_t index = 0; index < std::max<std::size_t>(plan.starts.size(), fewestCustomers); ++index)
            shift.levelDataList.push_back({plan.starts[index % plan.starts.size()]});
        shift.targetDishes = static_cast<int>(shift.levelDataList.size());
    }

    std::vector<int> unlockNumbers() const {
        std::vector<int> numbers;
        for (const auto& item : unlock ? unlock->items : std::vector<std::string>()) {
            const auto found = std::ranges::find(facts.unlockable, item);
            if (found == facts.unlockable.end())
                throw ContentError(fmt::format("{} has no unlockable item \"{}\"", plan.sceneName(), item));
            numbers.push_back(static_cast<int>(found - facts.unlockable.begin()));
        }
        return numbers;
    }

    /// They begin once the kitchen is familiar, take turns, and never fall on a first job.
    int sideTarget() const {
        const int levelsIn = level - plan.first;
        if (levelsIn < 5 || job == 0 || (levelsIn + job) % 2 != 0)
            return SideTarget::none;
        return 1 + levelsIn % 3;
    }

    /// A player who skips the other jobs has little to spend, so these count on the starting prices and on half the
    /// kitchen's growth.
    bool leadsToKey() const { return job <= keyJobOf(plan, level); }

    float secondsFor(const std::string& dish) const { return plan.seconds.at(familyOf(dish)); }

    int patience(int mainTarget, int side) const {
        float slowest = 0;
        for (const Recipe* recipe : menu)
            slowest =
                std::max(slowest, secondsFor(recipe->id) + secondsPerTap * (std::ssize(recipe->ingredients) - 2.0f));
        const float extra = mainTarget == MainTarget::thumbsUp ? patienceForThumbs
                            : side == SideTarget::nobodyAngry  ? patienceForNoAnger
                                                               : 1;
        return rounded(slowest * patienceInDishes.at(pressure) * extra * plan.slack, 3);
    }

    void addCustomers(LevelDefinition& shift, int count) {
        while (std::ssize(shift.levelDataList) < count) {
            Orders& orders = shift.levelDataList.emplace_back(Orders{nextDish()});
            if (level == plan.first || !random.chance(chanceOfSecondOrder.at(pressure)))
                continue;
            orders.push_back(nextDish());
            if (random.chance(chanceOfThirdOrder.at(pressure)))
                orders.push_back(nextDish());
        }
    }

    /// Kinds of dish are drawn from a bag that holds each once, so that no one stove gets all the work.
    std::string nextDish() {
        if (bag.empty())
            for (const Recipe* recipe : menu)
                if (bag.find(familyOf(recipe->id)) == std::string::npos)
                    bag += familyOf(recipe->id);
        const auto drawn = static_cast<std::size_t>(random.below(0, static_cast<int>(bag.size())));
        const char family = bag[drawn];
        bag.erase(drawn, 1);
        if (unlock && family == familyOf(unlock->dish) && random.chance(shareOfNewDish))
            return unlock->dish;
        return dishOf(family);
    }

    /// First how many ingredients, then which: there are far more large dishes than small ones.
    std::string dishOf(char family) {
        std::map<std::size_t, std::vector<const Recipe*>> bySize;
        for (const Recipe* recipe : menu)
            if (familyOf(recipe->id) == family)
                bySize[recipe->ingredients.size()].push_back(recipe);
        const std::vector<const Recipe*>* chosen = nullptr;
        float weight = 1;
        float total = 0;
        for (const auto& [size, recipes] : bySize) {
            total += weight;
            if (!chosen || random.chance(weight / total))
                chosen = &recipes;
            weight *= tasteForToppings.at(pressure);
        }
        return (*chosen)[random.below(0, static_cast<int>(chosen->size()))]->id;
    }

    float priceOf(const std::string& dish) const {
        const auto orZero = [](const auto& map, const auto& key) { return map.contains(key) ? map.at(key) : 0; };
        const float upgraded = leadsToKey() ? 0 : priceUpgrades.at(progress * progress);
        float price = orZero(plan.surcharge, familyOf(dish));
        for (const auto& ingredient : plan.book().withId(dish)->ingredients) {
            if (!facts.prices.contains(ingredient))
                continue;
            const Property& listed = facts.prices.at(ingredient);
            price += listed.initial + orZero(facts.raises, listed.key.str()) * upgraded;
        }
        return price;
    }

    void setTarget(LevelDefinition& shift, int mainTarget) const {
        float coins = 0;
        float dishes = 0;
        for (const Orders& orders : shift.levelDataList) {
            dishes += static_cast<float>(orders.size());
            for (const auto& dish : orders)
                coins += priceOf(dish);
        }
        if (mainTarget == MainTarget::coins)
            shift.targetCoins = rounded(coins * targetShare.at(pressure), coins < 40 ? 1 : 5);
        else if (mainTarget == MainTarget::dishes)
            shift.targetDishes = rounded(dishes * targetShare.at(pressure), 1);
        else
            shift.targetThumbsUp =
                rounded(static_cast<float>(shift.levelDataList.size()) * thumbsShare.at(pressure), 1);
    }

    /// What a person needs for these customers: the slowest of the busiest stove, their own taps, and the seats.
    float secondsOfWork(const LevelDefinition& shift) const {
        constexpr float firstCustomersArrive = 12;
        constexpr float comingAndGoing = 6;
        constexpr float seatsInUse = 3.3f;
        std::map<char, float> cooking;
        float tapping = 0;
        float sitting = 0;
        for (const Orders& orders : shift.levelDataList) {
            float slowest = 0;
            for (const auto& dish : orders) {
                cooking[familyOf(dish)] += secondsFor(dish) / capacity.at(leadsToKey() ? progress / 2 : progress);
                tapping += static_cast<float>(plan.book().withId(dish)->ingredients.size() + 1) * secondsPerTap;
                slowest = std::max(slowest, secondsFor(dish));
            }
            sitting += (comingAndGoing + slowest) / seatsInUse;
        }
        float longest = std::max(tapping, sitting);
        for (const auto& [family, seconds] : cooking)
            longest = std::max(longest, seconds);
        return firstCustomersArrive + longest;
    }

    const LevelPlan& plan;
    const KitchenFacts& facts;
    int level;
    int job;
    const Unlock* unlock;
    std::vector<const Recipe*> menu;
    Random random;
    /// From 0 at the restaurant's first level to 1 at its last.
    float progress;
    /// From 0 to 1. It rises with the levels and with a level's jobs, and eases off for a new dish.
    float pressure;
    std::string bag;
};

} // namespace

std::vector<LevelDefinition> designLevel(const LevelPlan& plan, const KitchenFacts& facts, int level) {
    std::vector<LevelDefinition> jobs;
    for (int job = 0; job < jobsPerLevel; ++job)
        jobs.push_back(JobDesigner(plan, facts, level, job).design());
    jobs[keyJobOf(plan, level)].targetKeys = 1;
    return jobs;
}

Data toLevelFileEntry(const LevelDefinition& job) {
    Data unlocked = Data::array();
    for (const int number : job.unlockItemNumbers)
        unlocked.add(number);
    Data customers = Data::array();
    for (const Orders& orders : job.levelDataList) {
        Data dishes = Data::array();
        for (const auto& dish : orders)
            dishes.add(dish);
        customers.add(std::move(dishes));
    }
    return Data::array().add(Data::object()
                                 .set("Time", job.targetTime)
                                 .set("Dishes", job.targetDishes)
                                 .set("Thumbs Up", job.targetThumbsUp)
                                 .set("Coins", job.targetCoins)
                                 .set("Key", job.targetKeys)
                                 .set("Customer Time", job.targetCustomerTime)
                                 .set("Side Target Number", job.sideTarget)
                                 .set("GP_NO", job.gpNumber)
                                 .set("Unlock Items", std::move(unlocked))
                                 .set("Customers", std::move(customers)));
}

} // namespace marvoni
