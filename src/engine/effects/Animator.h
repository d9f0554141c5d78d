// Plays named keyframe clips on its object and the objects below it: a button's idle bob, a customer's walk.
// Movement, scale, rotation and opacity are poses on top of what the rules set, and vanish when the clip stops.
#pragma once

#include "engine/objects/Actions.h"
#include "engine/objects/Component.h"

namespace marvoni {

struct ClipSet;

/// An animator's clips, and the objects that their tracks move.
struct Clips {
    std::shared_ptr<const ClipSet> set;
    std::vector<Ref<Object>> targets;
    std::vector<Action> events;
    /// The one that is playing, or -1. A copy starts with none.
    int current = -1;

    Clips();
    Clips(const Clips&);
    ~Clips();
};

class Animator : public Component {
public:
    Clips clips;
    /// What `play()` plays; the first clip unless the scene names one.
    std::string defaultClip;
    /// Plays the default clip whenever the object is shown.
    bool autoplay = false;
    /// Runs whatever the time scale.
    bool realTime = false;

    void play();
    /// From its start, in place of the running clip. A clip that does not exist is a fault.
    void play(const std::string& clip);
    /// Like `play`, but leaves the clip alone when it is already running.
    void keepPlaying(const std::string& clip);
    void stop();
    bool has(const std::string& clip) const;
    bool isPlaying() const;
    /// Empty when none is.
    std::string playing() const;

    void onEnable() override;
    void onDisable() override;
    void prepareToDraw() override;
    static void describe(Schema<Animator>& schema);

private:
    double now() const;
    Routine runCues();
    void begin();

    double startedAt = 0;
    RoutineHandle cues;
};

} // namespace marvoni
