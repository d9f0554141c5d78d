// Finds the objects of a scene that is being built, by id or by kind, nearest first.
#pragma once

#include "engine/objects/Fields.h"

#include <unordered_map>

namespace marvoni {

/// Objects are numbered in scene order, so that all that lies below one is a range of numbers. Number 0 is the root.
class IdIndex {
public:
    using Pick = std::function<Node*(Object&)>;

    /// Call in scene order, and `close` once the object's children are in.
    int open(Object& object, const std::string& id, int parent);
    void close(int number) { entries[number].last = static_cast<int>(entries.size()) - 1; }
    Object& object(int number) const { return *entries[number].object; }

    /// The nearest object of that id or path for which `pick` answers, or null. Two equally near throw ContentError.
    Node* named(int from, const std::string& id, const Pick& pick) const;
    /// The nearest of all objects for which `pick` answers, or null. `question` names the pick, to remember its
    /// answers.
    Node* nearest(int from, const void* question, const Pick& pick);
    std::vector<Node*> all(const void* question, const Pick& pick);

private:
    struct Entry {
        Object* object;
        std::string id;
        int parent;
        int depth;
        int last;
    };

    const std::vector<int>& answering(const void* question, const Pick& pick);
    bool liesBelow(int number, std::vector<std::string> ancestors) const;
    /// Of candidates in scene order, the shallowest within the closest tree around `from` that holds any.
    std::vector<int> closest(int from, const std::vector<int>& candidates, const std::function<bool(int)>& fits) const;

    std::vector<Entry> entries;
    std::unordered_map<std::string, std::vector<int>> byId;
    std::unordered_map<const void*, std::vector<int>> byQuestion;
};

} // namespace marvoni
