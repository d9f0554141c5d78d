// Builds a blueprint's objects outside the running game: first all of them, then their components' fields, a share at a
// time if need be. Nothing is called back, so a scene that turns out broken can just be dropped.
#pragma once

#include "engine/scenes/Blueprint.h"
#include "engine/scenes/IdIndex.h"

#include <memory>

namespace marvoni {

class SceneBuilder final : FieldReader {
public:
    /// This and `fillIn` throw ContentError, naming the file and the object.
    SceneBuilder(std::shared_ptr<const Blueprint> blueprint, Library& library, const Registry& registry);

    /// Reads fields until `share` of the components have theirs.
    void fillIn(float share);
    /// The unnamed object above the scene's own.
    std::unique_ptr<Object> takeRoot() { return std::move(root); }
    /// Every file that the scene has needed so far.
    std::set<std::string> filesUsed() const;

private:
    struct Unfilled {
        Component* component;
        const Data* fields;
        int object;
        const std::string* file;
    };

    void buildObject(const Data& source, int parent);
    void applyProperty(Object& object, const std::string& key, const Data& value);
    void fill(const Unfilled& unfilled);
    [[noreturn]] void fail(const std::string& file, const Object& object, const std::string& what) const;
    Node* actionTarget(const std::string& target, const std::string& name);

    Node* reference(const std::string& id, const NodeKind& kind) override;
    std::vector<Node*> references(const std::string& pattern, const NodeKind& kind) override;
    Node* nearest(const NodeKind& kind) override;
    std::vector<Node*> all(const NodeKind& kind) override;
    Picture picture(const Data& name) override;
    Sound sound(const Data& name) override;
    const Data& file(ContentKind kind, const Data& name) override;
    Action action(const std::string& call) override;

    std::shared_ptr<const Blueprint> blueprint;
    Library& library;
    const Registry& registry;
    std::unique_ptr<Object> root = std::make_unique<Object>("");
    IdIndex index;
    std::vector<Unfilled> components;
    std::size_t filled = 0;
    /// The object whose fields are being read.
    int here = 0;
    std::vector<Picture> pictures;
    std::set<std::string> otherFiles;
};

} // namespace marvoni
