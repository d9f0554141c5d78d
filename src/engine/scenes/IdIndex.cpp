/*
 * Objects are numbered depth first and each entry keeps the last number below it, so a sorted
 * candidate list can be cut down to one subtree by two binary searches. Lookups by id and by kind
 * both hand such a list to the same search, which begins with the asking object's own subtree and
 * widens one parent at a time.
 */
#include "engine/scenes/IdIndex.h"

#include <algorithm>
#include <fmt/core.h>

namespace marvoni {

int IdIndex::open(Object& object, const std::string& id, int parent) {
    const int number = static_cast<int>(entries.size());
    entries.push_back({&object, id, parent, parent < 0 ? 0 : entries[parent].depth + 1, number});
    byId[id].push_back(number);
    return number;
}

// Within a scope, a deeper candidate than the best so far is skipped, a shallower one replaces the
// list, and an equal one joins it. Fitting candidates at depths 3, 2, 2 thus leave the last two,
// which `named` reports as ambiguous and `nearest` settles by scene order.
std::vector<int> IdIndex::closest(int from, const std::vector<int>& candidates,
                                  const std::function<bool(int)>& fits) const {
    std::vector<int> best;
    for (int scope = from; scope >= 0 && best.empty(); scope = entries[scope].parent) {
        const auto end = std::ranges::upper_bound(candidates, entries[scope].last);
        for (auto candidate = std::ranges::lower_bound(candidates, scope); candidate != end; ++candidate) {
            const int deeper = best.empty() ? 0 : entries[*candidate].depth - entries[best.front()].depth;
            if (deeper > 0 || !fits(*candidate))
                continue;
            if (deeper < 0)
                best.clear();
            best.push_back(*candidate);
        }
    }
    return best;
}

// The steps need not be direct parents: for "a/b/c", some object above c must be b, and some
// object above that one a.
bool IdIndex::liesBelow(int number, std::vector<std::string> ancestors) const {
    for (number = entries[number].parent; number >= 0 && !ancestors.empty(); number = entries[number].parent)
        if (entries[number].id == ancestors.back())
            ancestors.pop_back();
    return ancestors.empty();
}

Node* IdIndex::named(int from, const std::string& id, const Pick& pick) const {
    auto steps = split(id, '/');
    while (!steps.empty() && (steps.front() == "." || steps.front() == "..")) {
        from = steps.front() == "." ? from : std::max(entries[from].parent, 0);
        steps.erase(steps.begin());
    }
    if (steps.empty())
        return pick(object(from));

    const auto candidates = byId.find(steps.back());
    if (candidates == byId.end())
        return nullptr;
    steps.pop_back();
    const auto best =
        closest(from, candidates->second, [&](int number) { return liesBelow(number, steps) && pick(object(number)); });
    if (best.size() > 1)
        throw ContentError(fmt::format("\"{}\" could be {} or {}", id, object(best[0]).path(), object(best[1]).path()));
    return best.empty() ? nullptr : pick(object(best.front()));
}

// The scan starts at 1 to leave out the root, and runs once for a question. Objects opened later
// would be missing from its list, so ask only when all are in.
const std::vector<int>& IdIndex::answering(const void* question, const Pick& pick) {
    const auto [known, isNew] = byQuestion.try_emplace(question);
    for (int number = 1; isNew && number < std::ssize(entries); ++number)
        if (pick(object(number)))
            known->second.push_back(number);
    return known->second;
}

Node* IdIndex::nearest(int from, const void* question, const Pick& pick) {
    const auto best = closest(from, answering(question, pick), [](int) { return true; });
    return best.empty() ? nullptr : pick(object(best.front()));
}

std::vector<Node*> IdIndex::all(const void* question, const Pick& pick) {
    std::vector<Node*> nodes;
    for (const int number : answering(question, pick))
        nodes.push_back(pick(object(number)));
    return nodes;
}

} // namespace marvoni
