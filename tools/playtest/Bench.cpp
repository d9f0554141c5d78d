// `playtest bench`: measures the game against its budgets. Whatever depends on a fresh process (start-up time, peak
// memory) is measured in a probe, which is this program run again.
#include "app/Application.h"
#include "core/GameConstants.h"
#include "engine/World.h"
#include "engine/scenes/Scenes.h"
#include "engine/widgets/Image.h"
#include "levels/LevelPlan.h"
#include "meta/MapScenes.h"
#include "platform/DesktopDevice.h"
#include "platform/Files.h"
#include "platform/MixerAudio.h"
#include "platform/PhysfsResources.h"
#include "platform/TemporaryDirectory.h"
#include "playtest/AutoPlayer.h"
#include "playtest/Saves.h"
#include "playtest/Shifts.h"
#include "playtest/Subcommands.h"
#include "playtest/cook/Cook.h"
#include "shift/Table.h"

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <fmt/core.h>
#include <fstream>

namespace marvoni {
namespace {

// Shared by the bare window and the shift, so that both medians rest on equally many frames.
constexpr int framesMeasured = 120;

/// The same clock in every process.
double now() {
    // On Linux this clock runs for the whole system, so a time printed by a probe can be compared
    // with one taken here.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Counts only the calling thread's time on the processor. Sleeping and the work of other threads
// are left out.
double processorSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

/// "VmRSS:" is the memory in use, "VmHWM:" its peak.
double mebibytes(const std::string& figure) {
    std::ifstream status("/proc/self/status");
    double kibibytes = 0;
    // The file is read word by word, and the number after the wanted label is its size in kB. A
    // label that is not there gives 0.
    for (std::string word; status >> word;)
        if (word == figure)
            status >> kibibytes;
    return kibibytes / 1024;
}

// Takes a copy, because it sorts. It needs at least one value, and of an even number it gives the
// upper middle one: 1, 2, 3, 4 gives 3.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

template <class Work>
double medianSeconds(int times, const Work& work) {
    std::vector<double> seconds;
    // `times` must be at least 1, or the median would have no value to read.
    while (std::ssize(seconds) < times) {
        const double start = now();
        work();
        seconds.push_back(now() - start);
    }
    return median(seconds);
}

void drawWhole(Player& player) {
    player.window().draw();
    player.window().finishDrawing();
}

/// A bare SDL window: its first frame, and then frames of one full-screen picture.
Data probeBareWindow() {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, static_cast<int>(screenSize.x), static_cast<int>(screenSize.y), 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    const auto finish = [&] {
        const SDL_Rect corner{0, 0, 1, 1};
        Uint32 pixel = 0;
        // Reading a pixel back makes SDL carry out its queued drawing first, so the measured time
        // holds the drawing itself and not just the calls that ask for it.
        SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
    };
    SDL_RenderClear(renderer);
    finish();
    SDL_RenderPresent(renderer);
    // Both figures are taken before the picture exists, so its memory does not count in the bare
    // window's peak.
    Data figures = Data::object().set("firstFrameAt", now()).set("peakMiB", mebibytes("VmHWM:"));

    const int width = static_cast<int>(screenSize.x);
    const int height = static_cast<int>(screenSize.y);
    SDL_Texture* picture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width, height);
    // A pixel takes four bytes, hence the row length of width * 4. SDL copies the pixels during
    // the call, so the temporary vector may go right after it.
    SDL_UpdateTexture(picture, nullptr, std::vector<Uint32>(width * height, 0xff80a0c0).data(), width * 4);
    const double frame = medianSeconds(framesMeasured, [&] {
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        finish();
    });
    SDL_Quit();
    return figures.set("frameMs", frame * 1000);
}

Data probeStart(const std::string& dataDirectory) {
    Application game(dataDirectory, Window::Mode::offscreen);
    game.window.draw();
    game.window.finishDrawing();
    game.window.present();
    // The time is absolute. The process that launched the probe subtracts its own launch time from
    // it.
    return Data::object().set("firstFrameAt", now());
}

/// With a real mixer that holds every sound the shift has played.
Data probeShift(int restaurant) {
    Player player;
    openBusiestShift(player, restaurant);
    MixerAudio mixer(player.content());
    mixer.playMusic(player.audio.music);
    // The sounds come from what the player's audio recorded while the shift was opened. Loading
    // them here puts their memory into the peak that is read at the end.
    for (const auto& effect : player.audio.effects)
        mixer.playEffect(effect, 1);
    // Drawn once before the clock starts, so that work done only for a first drawing stays out of
    // the frames.
    drawWhole(player);
    const double frame = medianSeconds(framesMeasured, [&] {
        player.step();
        drawWhole(player);
    });
    return Data::object().set("frameMs", frame * 1000).set("peakMiB", mebibytes("VmHWM:"));
}

Data runProbe(const std::string& arguments) {
    const auto command = fmt::format("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '{}/playtest' probe {}",
                                     DesktopDevice::programDirectory(), arguments);
    // Taken before popen, so the start-up time includes the shell and the creation of the process.
    const double launchedAt = now();
    std::FILE* pipe = popen(command.c_str(), "r");
    char line[512] = "";
    // Only the first line is read, and at most 511 characters of it, so a probe has to print its
    // figures on one short line.
    const bool answered = pipe && std::fgets(line, sizeof line, pipe);
    // The pipe is closed even when nothing was read, and closing it also tells the exit status. A
    // probe that printed its figures and then failed is therefore refused as well.
    if ((pipe && pclose(pipe) != 0) || !answered)
        throw std::runtime_error("the probe " + arguments + " failed");
    Data figures = Data::parse(line, "the probe");
    // Launched at 100.0 and drawn at 100.25 gives 250 ms. A probe that reports no first frame
    // falls back to the launch time and gets 0.
    return figures.set("startMs", (figures.get("firstFrameAt", launchedAt).toDouble() - launchedAt) * 1000);
}

double medianOfProbes(const std::string& arguments, const std::string& figure) {
    std::vector<double> values;
    // Seven is odd, so the median is a value with equally many on both sides. Each comes from a
    // new process.
    while (values.size() < 7)
        values.push_back(runProbe(arguments)[figure].toDouble());
    return median(values);
}

/// Game seconds for each second that the game, not the automatic player, keeps the processor busy.
double shiftSpeedup(Player& player) {
    const auto cook = cookFor(openBusiestShift(player, 1));
    double thinking = 0;
    const double start = processorSeconds();
    const ShiftResult result = playShift(player, [&] {
        const double before = processorSeconds();
        const auto target = cook->nextTap();
        // The cook's own thinking is summed up here and taken off at the end. A shift of 600 game
        // seconds that took 5 processor seconds, 2 of them thinking, gives 600 / 3 = 200.
        thinking += processorSeconds() - before;
        return target;
    });
    return result.seconds / (processorSeconds() - start - thinking);
}

/// The same for the engine alone: 2,000 objects at rest and 50 on the move.
double engineSpeedup(Player& player) {
    constexpr float seconds = 120;
    player.bootEmpty();
    const auto crowd = player.place(R"({"children": [{"repeat": 2000, "Image": "ui/coin"}]})");
    // The movement goes back and forth without end, so the load stays the same for all the seconds
    // measured.
    for (int index = 0; index < 50; ++index)
        crowd->child(index)->image()->moveTo(crowd->child(index), screenSize, 1).backAndForth(Tween::forever);
    const double start = processorSeconds();
    player.wait(seconds);
    return seconds / (processorSeconds() - start);
}

/// Goes round every map and kitchen, so that no scene is ever still at hand from its last visit.
void measureSceneChanges(Player& player, Data& figures) {
    player.startOver();
    writeSave(player, {.mainLevels = 360, .eventLevels = 150});
    std::vector<std::function<void()>> round{[&] { player.open("Main Menu"); }, [&] { player.open("MG Level Map"); }};
    for (const MapScene& map : mapScenes) {
        round.push_back([&] {
            player.save().setString(isEventSelected, map.isEvent ? eventSelectedYes : eventSelectedNo);
            player.open(map.name);
        });
    }
    for (const LevelPlan& plan : levelPlans())
        round.push_back([&] { openShift(player, {plan.last, 3, plan.isEvent}); });
    drawWhole(player);

    // Memory is read at the same place in the round both times, since scenes differ in size.
    const auto changeAt = [&](int change) { return round[(change <= 20 ? change + 280 : change) % round.size()]; };
    std::map<std::string, std::vector<double>> times;
    double early = 0;
    for (int change = 1; change <= 300; ++change) {
        // A single timing, which takes in both the change of scene and its first complete drawing.
        const double seconds = medianSeconds(1, [&] {
            changeAt(change)();
            drawWhole(player);
        });
        // Filed under the scene that was actually reached, so the name is asked for after the
        // change.
        times[sceneName()].push_back(seconds);
        // The first 20 changes serve as a warm-up, and only growth after them is reported.
        early = change == 20 ? mebibytes("VmRSS:") : early;
    }
    // Scenes are compared by their median, so one slow visit among several does not make a scene
    // the slowest.
    const auto slowest = std::ranges::max_element(times, {}, [](const auto& scene) { return median(scene.second); });
    figures.set("sceneChangeMs", median(slowest->second) * 1000).set("slowestScene", slowest->first);
    figures.set("growthMiB", mebibytes("VmRSS:") - early);
}

} // namespace

// "start" needs the save directory as its second argument and "shift" a restaurant number. Any
// other word measures the bare window.
Data probe(const Arguments& arguments) {
    if (arguments.at(0) == "start")
        return probeStart(arguments.at(1));
    return arguments.at(0) == "shift" ? probeShift(numberArgument(arguments, 1)) : probeBareWindow();
}

Outcome bench(Player& player, const Arguments&) {
    const TemporaryDirectory save;
    const double start = medianOfProbes("start " + save.path(), "startMs");
    const double bareStart = medianOfProbes("bare", "startMs");
    double frame = 0;
    double peak = 0;
    // One probe for each plan's restaurant. Only the worst frame time and the highest peak go into
    // the figures, and they may come from different restaurants.
    for (const LevelPlan& plan : levelPlans()) {
        const Data shift = runProbe(fmt::format("shift {}", plan.restaurant));
        frame = std::max(frame, shift["frameMs"].toDouble());
        peak = std::max(peak, shift["peakMiB"].toDouble());
    }
    // The ratios compare the game with a bare window on the same machine, so they depend less on
    // its speed than the plain times do. A frame of 6 ms against a bare one of 2 ms gives 3.
    Data figures = Data::object()
                       .set("startRatio", start / bareStart)
                       .set("startMs", start)
                       .set("frameRatio", frame / medianOfProbes("bare", "frameMs"))
                       .set("frameMs", frame)
                       .set("extraMiB", peak - medianOfProbes("bare", "peakMiB"))
                       .set("speedup", shiftSpeedup(player))
                       .set("engineSpeedup", engineSpeedup(player));
    measureSceneChanges(player, figures);
    return {figures};
}

} // namespace marvoni
