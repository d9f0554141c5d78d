// An empty world with the engine's own components and a probe that writes down what happens to it.
#pragma once

#include "engine/Engine.h"
#include "engine/objects/Registry.h"
#include "playtest/Player.h"

#include <gtest/gtest.h>

namespace marvoni {

using Lines = std::vector<std::string>;

// Records callbacks as "name event" lines. The journal is shared by all probes, so it shows the
// order of events across objects and outlives the probes themselves.
class Probe : public Component {
public:
    static inline Lines journal;

    int order = 0;
    Ref<Object> other;
    std::vector<int> numbers;
    std::vector<Ref<Probe>> friends;
    Ref<Probe> nearest;
    bool takesBackKey = false;
    std::function<void()> whenUpdated;
    std::function<void()> whenDestroyed;

    // Also registered as an action, so a scene's "Probe.note(tapped)" writes a line such as
    // "Button tapped".
    void note(const std::string& what) { journal.push_back(name() + ' ' + what); }

    void onCreate() override { note("create"); }
    void onStart() override { note("start"); }
    void onUpdate() override {
        if (whenUpdated)
            whenUpdated();
    }
    void onDestroy() override {
        note("destroy");
        // Kept in the save, so goodbyes can be counted across scenes and after quitting.
        saved().setInt("goodbyes", saved().getInt("goodbyes") + 1);
        if (whenDestroyed)
            whenDestroyed();
    }
    void onPause() override { note("pause"); }
    void onResume() override { note("resume"); }
    bool onBackKey() override {
        note("back");
        return takesBackKey;
    }
    int startOrder() const override { return order; }

    static void describe(Schema<Probe>& schema) {
        schema.field("order", &Probe::order)
            .field("other", &Probe::other)
            .field("numbers", &Probe::numbers)
            .field("friends", &Probe::friends)
            .link("nearest", &Probe::nearest)
            .action("note", &Probe::note);
    }
};

// Its onCreate replaces the inherited one and writes no line, while start and destroy are still
// recorded.
class ServiceProbe : public Probe {
public:
    static inline Ref<ServiceProbe> instance;

    void onCreate() override { becomeInstance(instance); }
};

// Destroys itself on starting, without a "start" line.
class Mayfly : public Probe {
public:
    void onStart() override { destroy(); }
};

class EngineTest : public testing::Test {
protected:
    explicit EngineTest(Vec2 windowSize = screenSize) : player({.registry = &registry, .windowSize = windowSize}) {
        registerEngine(registry);
        registry.add<Probe>("Probe");
        registry.add<ServiceProbe, Probe>("ServiceProbe");
        registry.add<Mayfly, Probe>("Mayfly");
        registry.row<Probe>("LateProbe", "Probe", [](Probe& probe) { probe.order = 5; });
        player.bootEmpty();
        // The journal is static and would otherwise carry lines over from the previous test.
        Probe::journal.clear();
    }

    /// Opens a scene of these objects.
    void open(const std::string& objects, const std::string& name = "Test") {
        player.addFile("test/" + name + ".scene.json", "{\"objects\": [" + objects + "]}");
        player.open(name);
    }
    Ref<Probe> probe(const std::string& name) { return player.object(name)->get<Probe>(); }
    // Returns the lines so far and leaves the journal empty, so each check sees only what is new.
    static Lines takeJournal() { return std::exchange(Probe::journal, {}); }

    // Declared before the player, which holds its address: it is constructed first and destroyed
    // last.
    Registry registry;
    Player player;
};

} // namespace marvoni
