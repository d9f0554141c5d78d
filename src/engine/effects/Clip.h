// Keyframe clips as an animator holds them, and how they are read from a scene.
#pragma once

#include "engine/effects/Animator.h"
#include "engine/objects/Fields.h"

namespace marvoni {

/// One property of one object's pose, gliding between keys.
struct Track {
    enum class Property { x, y, rotation, scale, scaleX, scaleY, opacity };
    struct Keyframe {
        float time;
        float value;
    };

    /// An index into the animator's targets.
    int target;
    Property property;
    std::vector<Keyframe> keys;

    void apply(Pose& pose, float time, bool linear) const;
};

/// Something that really happens at a moment of the clip.
struct Cue {
    enum class Kind { picture, show, hide, event };

    float time;
    Kind kind;
    /// Into the animator's targets or, for an event, its events.
    int index;
    Picture picture;
};

struct Clip {
    std::string name;
    float seconds = 1;
    bool loop = false;
    bool linear = false;
    std::string next;
    std::vector<Track> tracks;
    /// In order of time.
    std::vector<Cue> cues;
};

struct ClipSet {
    std::vector<Clip> clips;

    /// -1 when there is none.
    int indexOf(const std::string& name) const;
};

template <>
struct FieldCodec<Clips> {
    static void read(Clips& clips, const Data& data, FieldReader& reader);
    static Data write(const Clips& clips);
    static void remap(Clips& clips, const CloneMap& map);
};

} // namespace marvoni
