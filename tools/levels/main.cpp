// The level builder: writes the level files and the maps' roads from the plans in content/.
#include "core/GameEconomy.h"
#include "engine/content/Library.h"
#include "levels/Roads.h"
#include "levels/Shifts.h"
#include "levels/TruckLevels.h"
#include "platform/Files.h"
#include "platform/PhysfsResources.h"
#include "truck/MG_GameEconomy.h"

#include <cstdio>

namespace marvoni {
namespace {

void write(const std::string& path, const Data& data) {
    const std::string text = data.dump() + '\n';
    // A file that already holds this text is left alone, and a missing one counts as different and
    // gets written. A failed write stops the whole run.
    if (readFile(path) != text && !writeFile(path, text))
        throw std::runtime_error("cannot write " + path);
}

Data levelFile(Library& library, bool isEvent) {
    // Levels are counted from 1, so an empty entry takes place 0 and level 12 ends up at index 12.
    std::map<int, Data> byNumber{{0, Data::array()}};
    for (const LevelPlan& plan : levelPlans()) {
        if (plan.isEvent != isEvent)
            continue;
        const KitchenFacts facts = readKitchenFacts(library, plan);
        for (int level = plan.first; level <= plan.last; ++level) {
            // If two plans of the same kind hold one level, the later plan's jobs replace the
            // earlier one's.
            Data& jobs = byNumber[level] = Data::array();
            for (const LevelDefinition& job : designLevel(plan, facts, level))
                jobs.add(toLevelFileEntry(job));
        }
    }
    Data levels = Data::array();
    for (auto& [number, jobs] : byNumber) {
        // The map hands out its numbers in rising order, so each must equal the count added so
        // far. With levels 1, 2 and 4, number 4 meets a size of 3 and the error names level 3.
        if (number != levels.size())
            throw std::runtime_error("no plan holds level " + std::to_string(levels.size()));
        levels.add(std::move(jobs));
    }
    return Data::array().add(std::move(levels));
}

void writeRoads(const Resources& content, const std::string& output) {
    std::map<int, LevelSpan> spans;
    // Keyed by restaurant, so a later plan for the same restaurant would replace its span.
    for (const LevelPlan& plan : levelPlans())
        spans[plan.restaurant] = {plan.first, plan.last, plan.isEvent};
    const Data plan = Data::load(content, "maps/roads.json");
    const Data& roads = plan["roads"];
    for (int index = 0; index < roads.size(); ++index) {
        // The road's key in the plan serves as its path below the prefabs folder, and both files
        // are named after it.
        const std::string path = output + "/maps/prefabs/" + roads.keyAt(index);
        const RoadPrefabs prefabs = buildRoad(plan, roads[index], spans);
        write(path + ".json", prefabs.road);
        write(path + "_route.json", prefabs.route);
    }
}

void buildLevels(const std::string& output) {
    const PhysfsResources content({MARVONI_CONTENT});
    Library library(content);
    write(output + '/' + GameEconomy::mainLevelFile.str(), levelFile(library, false));
    write(output + '/' + GameEconomy::eventLevelFile.str(), levelFile(library, true));
    write(output + '/' + MG_GameEconomy::levelFile.str(), truckLevelFile(content));
    writeRoads(content, output);
}

} // namespace
} // namespace marvoni

int main(int count, char** arguments) {
    try {
        // The program's own name counts as the first argument.
        if (count != 2)
            throw std::runtime_error("usage: build_levels OUTPUT_DIRECTORY");
        marvoni::buildLevels(arguments[1]);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
