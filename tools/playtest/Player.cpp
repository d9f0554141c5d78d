/*
 * Runs the game as a World inside this process and moves it one step at a time on a pretend clock,
 * so that waiting costs no real time. The save, the content and the window outlive a World; each
 * boot quits the old one and builds another on top of them. Input is handed to the World first and
 * takes effect in the step that follows. Any step may end with the game quitting, so code that
 * goes on afterwards has to ask isRunning before it touches the World. Faults of ended runs are
 * kept and listed ahead of the current ones.
 */
#include "playtest/Player.h"

#include "app/Components.h"
#include "app/Content.h"
#include "engine/World.h"
#include "engine/objects/Registry.h"
#include "engine/scenes/Scenes.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "platform/DesktopDevice.h"
#include "platform/Files.h"
#include "platform/PhysfsResources.h"
#include "platform/SqliteSavedValues.h"
#include "platform/TemporaryDirectory.h"
#include "platform/Window.h"
#include "platform/providers/local/LocalProviders.h"

#include <algorithm>
#include <cmath>

#ifdef __SANITIZE_ADDRESS__
// The graphics driver keeps tables for as long as it is loaded, and would take the pointers to them away with it. While
// it stays, the leak check can tell those from real leaks, and needs no list of exceptions.
extern "C" int dlclose(void*) noexcept {
    // Zero is the answer for success, so callers carry on as if the library had been closed.
    return 0;
}
#endif

namespace marvoni {
namespace {

constexpr long finger = 0;
constexpr int dragSteps = 8;

Input& input() {
    return *world().input;
}

template <class Visit>
void forEachObject(Object& object, const Visit& visit) {
    visit(object);
    for (Object* child : object.childList())
        forEachObject(*child, visit);
}

// Walks up to the root, because one transparent ancestor hides the text, and so does a scroll view
// that has moved it out of its box. Only the text's position is tested, so a label cut at the edge
// can still count.
bool isInView(const Text& text) {
    for (auto object = text.object(); object; object = object->parent())
        if (object->opacity <= 0 || (object->get<ScrollView>() && !object->worldBounds().contains(text.position())))
            return false;
    return text.isEnabled() && text.alpha() > 0 && Rect{{}, screenSize}.contains(text.position());
}

/// The middle first, then ever further out.
std::optional<Vec2> pointWithin(const Rect& box, Ref<Object> handler) {
    // Up to 25 points are tried, row by row from the middle height. In a box of 100 by 100 at the
    // origin they begin with (50, 50), (30, 50) and (70, 50).
    constexpr float shares[] = {0.5f, 0.3f, 0.7f, 0.12f, 0.88f};
    for (const float down : shares) {
        for (const float across : shares) {
            const Vec2 point = box.min + box.size() * Vec2{across, down};
            if (Input::handlerAt(point) == handler)
                return point;
        }
    }
    return std::nullopt;
}

} // namespace

// Members are destroyed from last to first, so the World goes before the save and content that it
// refers to, and the directories go after both. Keep that order when adding one.
struct Player::Parts {
    PlayerOptions options;
    std::optional<TemporaryDirectory> scratch{std::in_place};
    // Kept apart from the scratch directory, so that added files survive startOver.
    TemporaryDirectory added;
    std::unique_ptr<PhysfsResources> content;
    std::unique_ptr<SqliteSavedValues> save;
    std::unique_ptr<Window> window;
    std::unique_ptr<LocalProviders> providers;
    std::unique_ptr<World> world;
    std::vector<std::string> earlierFaults;
    std::uint64_t runs = 0;
    std::pair<int, bool> mounted;

    /// Bundles that an earlier run loaded are gone when the game starts again.
    void mountContent() {
        // The revision was noted right after the last mount, so a different one means that
        // something has been mounted since.
        if (content && mounted == std::pair(content->revision(), options.asShipped))
            return;
        // Added files and fixtures are listed ahead of the game's own content, so that theirs win.
        std::vector<std::string> sources{added.path()};
        sources.insert(sources.end(), options.fixtures.begin(), options.fixtures.end());
        if (options.asShipped)
            sources.push_back(builtInPack());
        else
            sources.insert(sources.end(), {MARVONI_CONTENT, DesktopDevice::programDirectory() + "/generated"});
        // PhysicsFS keeps its state for the whole process, so the old object has to go before the
        // new one is made. A plain assignment would build the new one first.
        content.reset();
        content = std::make_unique<PhysfsResources>(sources);
        mounted = {content->revision(), options.asShipped};
    }
};

Player::Player(PlayerOptions options) : parts(std::make_unique<Parts>(std::move(options))) {
    device.directory = parts->options.dataDirectory.empty() ? parts->scratch->path() : parts->options.dataDirectory;
    parts->save = std::make_unique<SqliteSavedValues>(device.directory);
    parts->mountContent();
}

Player::~Player() {
    // Quitting first moves the last run's faults into earlierFaults and lets the finishing World
    // write its values before the commit.
    quit();
    parts->save->commit();
    if (onFaultsLeft && !parts->earlierFaults.empty())
        onFaultsLeft(parts->earlierFaults);
}

SavedValues& Player::save() {
    return *parts->save;
}

PhysfsResources& Player::content() {
    return *parts->content;
}

void Player::addFile(const std::string& path, const std::string& text) {
    if (!writeFile(parts->added / path, text))
        throw std::runtime_error("cannot add " + path);
    parts->content->mount(parts->added.path());
}

void Player::bootEmpty() {
    quit();
    // The first run finds the content just mounted by the constructor or startOver. Later runs
    // mount before the providers and the World are made, because both are given the content
    // object, which mounting may replace.
    if (parts->runs > 0)
        parts->mountContent();
    parts->providers = std::make_unique<LocalProviders>(*parts->content);
    const Registry& registry = parts->options.registry ? *parts->options.registry : gameComponents();
    // The run number goes into the upper 32 bits, so each run has its own random numbers and still
    // repeats: seed 1 gives 1, then 4294967297.
    const auto seed = parts->options.seed + (parts->runs++ << 32);
    parts->world = std::make_unique<World>(Host{*parts->save, *parts->content, audio, device}, registry, seed);
}

void Player::bootServices() {
    bootEmpty();
    instantiate("common/prefabs/services.json");
    step();
}

void Player::boot() {
    bootEmpty();
    open(firstScene);
}

void Player::quit() {
    if (!parts->world)
        return;
    parts->world->finish();
    // Taken after finish, so that faults from finishing are included. This assigns and does not
    // append, because faults() already begins with the earlier ones.
    parts->earlierFaults = faults();
    parts->world.reset();
    parts->providers.reset();
}

void Player::startOver(bool asShipped) {
    quit();
    // The save is closed before emplace destroys the directory that holds its file. The new device
    // has lost its directory, which must be set again before the next save is opened.
    parts->save.reset();
    device = PretendDevice();
    device.directory = parts->scratch.emplace().path();
    parts->save = std::make_unique<SqliteSavedValues>(device.directory);
    parts->options.asShipped = asShipped;
    parts->runs = 0;
    parts->mountContent();
}

const PlayerOptions& Player::options() const {
    return parts->options;
}

bool Player::isRunning() const {
    return parts->world != nullptr;
}

void Player::open(const std::string& scene) {
    if (!isRunning())
        bootServices();
    // A scene that fails to load leaves this count as it was, which is how the failure is noticed
    // after the step.
    const int before = world().scenes->changes();
    loadScene(scene);
    step();
    if (world().scenes->changes() == before)
        throw std::runtime_error("cannot open \"" + scene + "\": " + (faults().empty() ? "" : faults().back()));
}

Ref<Object> Player::place(const std::string& json, const std::string& file) {
    if (!isRunning())
        bootServices();
    return world().scenes->place(Data::parse(json, file));
}

void Player::step() {
    // The clocks move even when no game is running, so time can pass between two runs.
    device.ticks += PretendDevice::ticksPerSecond / stepsPerSecond;
    device.steady += PretendDevice::ticksPerSecond / stepsPerSecond;
    if (!parts->world)
        return;
    parts->world->step();
    if (parts->world->wantsToQuit)
        quit();
}

void Player::wait(float seconds) {
    for (auto steps = std::lround(seconds * stepsPerSecond); steps > 0; --steps)
        step();
}

// The condition is asked before each step and once more after the last. If it holds at once no
// step is taken, and it has to cope with a game that quits meanwhile.
bool Player::waitUntil(const std::function<bool()>& condition, float mostSeconds) {
    for (auto steps = std::lround(mostSeconds * stepsPerSecond); steps > 0; --steps) {
        if (condition())
            return true;
        step();
    }
    return condition();
}

void Player::away(double seconds) {
    if (isRunning())
        world().pause();
    device.ticks += static_cast<std::int64_t>(seconds * PretendDevice::ticksPerSecond);
    // Only the wall clock can go back: with -4000 seconds, ticks falls by that much while steady
    // stays where it is.
    device.steady += static_cast<std::int64_t>(std::max(0.0, seconds) * PretendDevice::ticksPerSecond);
    if (isRunning())
        world().resume();
    step();
}

void Player::tap(Vec2 point) {
    input().press(finger, point);
    input().lift(finger, point);
    step();
}

void Player::tap(Ref<Node> target) {
    const auto point = pointOn(target);
    if (point)
        return tap(*point);
    const auto cover = Input::hitAt(target->position());
    throw std::runtime_error("no tap reaches " + target->path() +
                             (!target->isShown() ? ", which is hidden"
                              : cover            ? "; there lies " + cover->path()
                                                 : ""));
}

void Player::tap(const std::string& name) {
    // With nothing in reach this falls back to object(), so that the error tells a missing name
    // from a hidden or covered target.
    const auto named = objects(name);
    const auto reachable = std::ranges::find_if(named, [](Ref<Object> each) { return canTap(each); });
    tap(reachable == named.end() ? object(name) : *reachable);
}

void Player::tapText(const std::string& text) {
    for (const auto label : find<Text>())
        if (label->text == text && canTap(label))
            return tap(label);
    throw std::runtime_error("no tap reaches the text \"" + text + '"');
}

// Eight steps move the finger and eight let it rest: a drag from 0 to 80 goes by tens. The lift is
// skipped once the game has quit, as there is no input left to take it.
void Player::drag(Vec2 from, Vec2 to) {
    input().press(finger, from);
    // The finger rests before it lifts, so that nothing is flung.
    for (int count = 1; count <= 2 * dragSteps && isRunning(); ++count) {
        if (count <= dragSteps)
            input().move(finger, mix(from, to, static_cast<float>(count) / dragSteps));
        step();
    }
    if (isRunning())
        input().lift(finger, to);
    step();
}

void Player::type(const std::string& text) {
    input().type(text);
    step();
}

void Player::back() {
    input().back();
    step();
}

Ref<Object> Player::handlerAt(Vec2 point) {
    return Input::handlerAt(point);
}

std::optional<Vec2> Player::pointOn(Ref<Node> target) {
    if (!target || !target->isShown())
        return std::nullopt;
    // The handler is the target's own or, for a label or a picture on a button, the nearest above it.
    auto handler = target->object();
    const auto handles = [](const Component* each) { return each->type().implementation->handlesTaps; };
    while (handler && std::ranges::none_of(handler->componentList(), handles))
        handler = handler->parent();
    if (!handler)
        return std::nullopt;

    // The target's own box is tried first. If it is covered throughout, other tappable pictures
    // under the same handler will do, since a tap there has the same effect.
    std::optional<Vec2> found = pointWithin(target->object()->worldBounds(), handler);
    forEachObject(*handler, [&](Object& part) {
        if (!found && part.isShown() && part.image() && part.image()->takesTaps && &part != target->object().get())
            found = pointWithin(part.worldBounds(), handler);
    });
    return found;
}

std::vector<Ref<Object>> Player::objects(const std::string& name) const {
    const auto steps = split(name, '/');
    std::vector<Ref<Object>> found;
    forEachObject(*stageRoot(), [&](Object& candidate) {
        // Names are matched from the end. The last must be the object's own, and the others are
        // looked for upwards with gaps allowed: "Shop/Row/Buy" finds a Buy in a Panel in a Row in
        // a Shop.
        auto wanted = steps.rbegin();
        if (steps.empty() || candidate.name() != *wanted)
            return;
        ++wanted;
        for (auto above = candidate.parent(); above && wanted != steps.rend(); above = above->parent())
            wanted += above->name() == *wanted;
        if (wanted == steps.rend())
            found.push_back(&candidate);
    });
    return found;
}

Ref<Object> Player::object(const std::string& name) const {
    const auto named = objects(name);
    if (named.empty())
        throw std::runtime_error("there is no object \"" + name + '"');
    const auto shown = std::ranges::find_if(named, [](Ref<Object> each) { return each->isShown(); });
    return shown == named.end() ? named.front() : *shown;
}

std::vector<Ref<Component>> Player::find(const std::string& typeName) const {
    // An unknown type throws, so that a misspelt name is not taken for an empty result.
    if (!world().registry.find(typeName))
        throw std::runtime_error("there is no type " + typeName);
    auto all = find<Component>();
    std::erase_if(all, [&](Ref<Component> each) { return !each->isA(typeName); });
    return all;
}

std::vector<VisibleText> Player::texts() const {
    std::vector<VisibleText> visible;
    for (const auto label : find<Text>())
        if (!label->text.empty() && isInView(*label))
            visible.push_back({label->text, label->position()});
    return visible;
}

bool Player::sees(const std::string& words) const {
    return std::ranges::any_of(texts(),
                               [&](const VisibleText& each) { return each.text.find(words) != std::string::npos; });
}

Window& Player::window() {
    // Made at the first picture, so runs without pictures need no graphics, and then kept from run
    // to run.
    if (!parts->window)
        parts->window = std::make_unique<Window>(Window::Mode::offscreen, content().read(fontFile).value_or(""),
                                                 parts->options.windowSize);
    return *parts->window;
}

void Player::shot(const std::string& file) {
    // No step is taken, so a picture does not move the game on.
    window().draw();
    window().savePicture(file);
}

std::vector<std::string> Player::faults() const {
    auto all = parts->earlierFaults;
    if (parts->world)
        all.insert(all.end(), parts->world->faults.begin(), parts->world->faults.end());
    return all;
}

std::vector<std::string> Player::takeFaults() {
    auto all = faults();
    // Both lists are emptied, or the destructor would still report the faults that were taken.
    parts->earlierFaults.clear();
    if (parts->world)
        parts->world->faults.clear();
    return all;
}

} // namespace marvoni
