// Plays the real game without a window, the way a person does: by looking, waiting and tapping. Scenario tests and
// build/playtest are both written on it. Only one may exist at a time. What it cannot do, it throws.
#pragma once

#include "engine/Stage.h"
#include "engine/content/Data.h"
#include "engine/objects/Component.h"
#include "playtest/PretendHost.h"

#include <memory>

namespace marvoni {

class PhysfsResources;
class Window;

struct PlayerOptions {
    /// Empty for a fresh save that is thrown away afterwards.
    std::string dataDirectory;
    std::uint64_t seed = 1;
    /// Directories whose files join the game's content, and win over it.
    std::vector<std::string> fixtures;
    /// Null for the game's own components.
    const Registry* registry = nullptr;
    Vec2 windowSize = screenSize;
    /// Seconds that the automatic player dawdles after each tap, to show how a slower person would fare.
    float dawdle = 0;
    /// Only the built-in pack, so that a bundle's scene opens only once it is loaded. Otherwise the whole of content/
    /// is at hand as it lies, edits included.
    bool asShipped = false;
};

struct VisibleText {
    std::string text;
    Vec2 position;
};

class Player {
public:
    explicit Player(PlayerOptions options = {});
    ~Player();

    PretendDevice device;
    PretendAudio audio;

    SavedValues& save();
    PhysfsResources& content();
    /// Adds a file, such as "test/Kitchen.scene.json", to the content.
    void addFile(const std::string& path, const std::string& text);

    // Starting and stopping. Each start quits the game first if it is running, and keeps the save.

    /// As the real game starts: at the main menu.
    void boot();
    /// Nothing at all in the scene.
    void bootEmpty();
    /// Only the long-lived services.
    void bootServices();
    void quit();
    /// Quits, and goes on with a fresh save that is thrown away afterwards.
    void startOver(bool asShipped = false);
    bool isRunning() const;
    const PlayerOptions& options() const;
    /// Changes scene, after `bootServices` if the game is not running.
    void open(const std::string& scene);
    /// Adds one object, written as in a scene file, to the scene. Names are looked up as from `file`.
    Ref<Object> place(const std::string& json, const std::string& file = "test/placed.json");

    // Time.

    void step();
    void wait(float seconds);
    /// Plays on until the condition holds, and says whether it did in time.
    bool waitUntil(const std::function<bool()>& condition, float mostSeconds = 30);
    /// The game is in the background, or not running, while the wall clock moves. Going back, the clock is set back
    /// and no time passes.
    void away(double seconds);

    // Input. Each takes one step.

    void tap(Vec2 point);
    /// Taps it wherever a finger can reach it.
    void tap(Ref<Node> target);
    /// The same for the first shown object of that name which a finger can reach.
    void tap(const std::string& name);
    /// Taps whatever shows these very words.
    void tapText(const std::string& text);
    void drag(Vec2 from, Vec2 to);
    void type(const std::string& text);
    void back();

    // Looking.

    /// A point at which a tap reaches the target's handler, if there is one.
    static std::optional<Vec2> pointOn(Ref<Node> target);
    /// The object that a tap there would go to, or empty.
    static Ref<Object> handlerAt(Vec2 point);
    static bool canTap(Ref<Node> target) { return pointOn(target).has_value(); }
    /// The objects of that name, hidden ones too. "Dialog/Buy" is a Buy somewhere below a Dialog.
    std::vector<Ref<Object>> objects(const std::string& name) const;
    /// The first of those that is shown, or else the first.
    Ref<Object> object(const std::string& name) const;
    /// The shown components of a registered type or its subtypes, in scene order.
    std::vector<Ref<Component>> find(const std::string& typeName) const;
    template <class T>
    std::vector<Ref<T>> find() const {
        auto all = findAll<T>();
        std::erase_if(all, [](const Ref<T>& each) { return !each->isShown(); });
        return all;
    }
    std::vector<VisibleText> texts() const;
    /// Whether some visible text contains these words.
    bool sees(const std::string& words) const;
    Window& window();
    void shot(const std::string& file);

    /// The faults of every run so far. Under a test, any that are left when the player goes make it fail.
    std::vector<std::string> faults() const;
    /// For a test that expects some.
    std::vector<std::string> takeFaults();
    static inline void (*onFaultsLeft)(const std::vector<std::string>& faults) = nullptr;

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

} // namespace marvoni
