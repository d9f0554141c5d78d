/*
 * Reads one job out of a parsed level file and checks it on the way. readLevelDefinition finds the
 * job, takes the common part from readTargetsAndCustomers and adds what concerns keys and unlocks.
 * Members are read through member, which puts the member's name in front of a ContentError, so a
 * faulty file can be mended from the message.
 */
#include "core/LevelDefinition.h"

#include "engine/content/Data.h"

namespace marvoni {
namespace {

constexpr int sideTargets = 4;
constexpr int restaurants = 14;

template <class Convert>
auto member(const Data& definition, const std::string& name, Convert convert) {
    try {
        return convert(definition[name]);
    } catch (const ContentError& error) {
        throw ContentError("member \"" + name + "\": " + error.what());
    }
}

int integer(const Data& definition, const std::string& name) {
    return member(definition, name, [](const Data& value) { return value.toInt(); });
}

// Keeps an index inside its range. With a count of 14, 13 passes and 14 throws "14 is not from 0
// to 13", to which member adds the name.
int indexBelow(int count, const Data& definition, const std::string& name) {
    return member(definition, name, [count](const Data& value) {
        if (value.toInt() < 0 || value.toInt() >= count)
            throw ContentError(value.dump() + " is not from 0 to " + std::to_string(count - 1));
        return value.toInt();
    });
}

const Data& asList(const Data& value) {
    if (!value.isArray() && !value.isObject())
        throw ContentError("a list was expected, not " + value.dump());
    return value;
}

std::vector<int> integers(const Data& list) {
    std::vector<int> values;
    for (const Data& value : asList(list))
        values.push_back(value.toInt());
    return values;
}

// A customer with an empty list of orders still gets an entry, and so still counts in
// totalCustomerOfLevel.
std::vector<std::vector<std::string>> ordersByCustomer(const Data& list) {
    std::vector<std::vector<std::string>> customers;
    for (const Data& orders : asList(list)) {
        customers.emplace_back();
        for (const Data& order : asList(orders))
            customers.back().push_back(order.toString());
    }
    return customers;
}

// The last match wins: keys in jobs 2 and 5 give index 4. Each job's "Key" is read, so a bad one
// in any job fails the whole level.
int lastJobWithKey(const Data& jobs) {
    int found = LevelDefinition::noKey;
    for (int i = 0; i < jobs.size(); ++i)
        if (integer(jobs[i][0], "Key") == 1)
            found = i;
    return found;
}

} // namespace

// Leaves the level, job, key and unlock members at their defaults; keyNumber is then 0, not noKey.
LevelDefinition readTargetsAndCustomers(const Data& written) {
    LevelDefinition level;
    level.targetTime = integer(written, "Time");
    level.targetDishes = integer(written, "Dishes");
    level.targetThumbsUp = integer(written, "Thumbs Up");
    level.targetCoins = integer(written, "Coins");
    level.targetCustomerTime = integer(written, "Customer Time");
    level.sideTarget = indexBelow(sideTargets, written, "Side Target Number");
    level.gpNumber = indexBelow(restaurants, written, "GP_NO");
    level.levelDataList = member(written, "Customers", ordersByCustomer);
    level.totalCustomerOfLevel = static_cast<int>(level.levelDataList.size());
    return level;
}

LevelDefinition readLevelDefinition(const Data& levelFile, int levelNumber, int job) {
    const Data& jobs = levelFile[0][levelNumber];
    // The level number is used as it stands, but the job is lowered by one: job 3 is read from
    // jobs[2][0] and gives a subLevelNumber of 2.
    const Data& written = jobs[job - 1][0];

    LevelDefinition level = readTargetsAndCustomers(written);
    level.levelNumber = levelNumber;
    level.subLevelNumber = job - 1;
    level.targetKeys = integer(written, "Key");
    level.keyNumber = lastJobWithKey(jobs);
    level.unlockItemNumbers = member(written, "Unlock Items", integers);
    return level;
}

} // namespace marvoni
