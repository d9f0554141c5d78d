/*
 * Plays clips by name on a set of targets. The current clip and its start time are shared by two
 * paths: drawing works out poses from the clock alone, while a routine waits for each cue,
 * performs it and goes on to the next clip. Starting a clip stops the old routine first.
 */
#include "engine/effects/Animator.h"

#include "engine/Stage.h"
#include "engine/effects/Clip.h"
#include "engine/objects/Schema.h"
#include "engine/widgets/Image.h"

#include <cmath>

namespace marvoni {
namespace {

// The cue's index counts into the events for an event and into the targets for other kinds. A
// target that is null is passed over.
void perform(const Cue& cue, const Clips& clips) {
    if (cue.kind == Cue::Kind::event) {
        Actions{{clips.events[cue.index]}}();
        return;
    }
    const auto target = clips.targets[cue.index];
    if (target && cue.kind == Cue::Kind::picture)
        target->image()->picture = cue.picture;
    else if (target)
        target->setActive(cue.kind == Cue::Kind::show);
}

} // namespace

void Animator::describe(Schema<Animator>& schema) {
    schema.field("clips", &Animator::clips)
        .field("default", &Animator::defaultClip)
        .field("autoplay", &Animator::autoplay)
        .field("realTime", &Animator::realTime)
        .action("play", static_cast<void (Animator::*)(const std::string&)>(&Animator::play))
        .action("stop", &Animator::stop);
}

// Start times, waits and poses must all come from this one clock, since differences between the
// two clocks mean nothing.
double Animator::now() const {
    return realTime ? marvoni::realTime() : gameTime();
}

bool Animator::has(const std::string& clip) const {
    return clips.set->indexOf(clip) >= 0;
}

void Animator::play() {
    play(defaultClip.empty() && !clips.set->clips.empty() ? clips.set->clips.front().name : defaultClip);
}

void Animator::play(const std::string& clip) {
    // Checked before anything changes, so an unknown name leaves the current clip running.
    if (!has(clip))
        throw Fault(path() + " has no clip \"" + clip + '"');
    clips.current = clips.set->indexOf(clip);
    begin();
}

// Can be called again and again without restarting the clip. Once a clip that does not loop has
// run out, the call plays it afresh.
void Animator::keepPlaying(const std::string& clip) {
    if (playing() != clip)
        play(clip);
}

void Animator::begin() {
    cues.stop();
    startedAt = now();
    const Clip& clip = clips.set->clips[clips.current];
    // While disabled, only the clip and its start are noted, for onEnable to pick up. A clip with
    // neither cues nor successor needs no routine.
    if (!isEnabled() || (clip.cues.empty() && clip.next.empty()))
        return;
    // A cue at the very start may already have played another clip.
    if (RoutineHandle started = start(runCues()); started.isRunning())
        cues = std::move(started);
}

void Animator::stop() {
    cues.stop();
    clips.current = -1;
}

bool Animator::isPlaying() const {
    if (clips.current < 0)
        return false;
    const Clip& clip = clips.set->clips[clips.current];
    // A finished clip stays current, and only the elapsed time tells that it is over.
    return clip.loop || now() - startedAt < clip.seconds;
}

std::string Animator::playing() const {
    return isPlaying() ? clips.set->clips[clips.current].name : "";
}

// A clip asked for while the object was hidden begins when it is shown.
void Animator::onEnable() {
    if (isPlaying())
        begin();
    else if (autoplay)
        play();
}

void Animator::onDisable() {
    // Forgetting the clip means that showing the object again falls to autoplay, unless another
    // clip is asked for in between.
    stop();
}

Routine Animator::runCues() {
    const int playingNow = clips.current;
    const Clip& clip = clips.set->clips[playingNow];
    // Turns advance by the clip's length, not by the time of waking, so delays do not add up: a
    // 2-second loop begun at 10 turns at 12 and 14, even if woken at 12.03.
    double turnStart = startedAt;
    const auto until = [&](float time) {
        const auto seconds = static_cast<float>(turnStart + time - now());
        return realTime ? waitRealTime(seconds) : wait(seconds);
    };
    do {
        for (const Cue& cue : clip.cues) {
            if (turnStart + cue.time > now())
                co_await until(cue.time);
            perform(cue, clips);
            // The cue may have stopped the animator or switched clips, and the rest of this clip's
            // cues must then not run.
            if (clips.current != playingNow)
                co_return;
        }
        co_await until(clip.seconds);
        turnStart += clip.seconds;
    } while (clip.loop);
    if (!clip.next.empty())
        play(clip.next);
}

void Animator::prepareToDraw() {
    if (!isPlaying())
        return;
    const Clip& clip = clips.set->clips[clips.current];
    // Wraps the time into the current turn: a 2-second loop begun at 10 stands at 1.5 when the
    // clock reads 15.5.
    const auto time = static_cast<float>(std::fmod(now() - startedAt, clip.seconds));
    for (const Track& track : clip.tracks)
        if (const auto target = clips.targets[track.target])
            track.apply(target->pose, time, clip.linear);
}

} // namespace marvoni
