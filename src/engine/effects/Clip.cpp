/*
 * Turns scene data into the clips an animator holds, and works out what a running clip adds to a
 * pose. ClipReader fills a new ClipSet with tracks and timed cues, while the targets and events
 * they point at go straight into Clips, so tracks and cues hold indices rather than references.
 * Track::apply later blends the keys for a moment into a Pose. Copied animators share one ClipSet
 * and differ only in their targets and events, which remap points at the cloned objects.
 */
#include "engine/effects/Clip.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/NamedChoice.h"

#include <algorithm>

namespace marvoni {
namespace {

constexpr ContentKind clipFiles{"clips", ".json"};
// In the same order as Track::Property; keep the two in step.
constexpr const char* propertyNames[] = {"x", "y", "rotation", "scale", "scaleX", "scaleY", "opacity"};

class ClipReader {
public:
    ClipReader(Clips& clips, ClipSet& set, FieldReader& reader) : clips(clips), set(set), reader(reader) {}

    // Takes a file name, a list of sets or an object of clips, and calls itself for the first two.
    // What a file holds must be an object, so one file cannot lead to another.
    void readSet(const Data& data) {
        if (data.isString()) {
            const Data& contents = reader.file(clipFiles, data);
            if (!contents.isObject())
                throw ContentError(contents.file() + " must hold an object of clips");
            return readSet(contents);
        }
        for (int index = 0; index < data.size(); ++index) {
            if (data.isArray())
                readSet(data[index]);
            else
                readClip(data.keyAt(index), data[index]);
        }
    }

private:
    void readClip(const std::string& name, const Data& data) try {
        Clip clip{name, data["seconds"].toFloat(), data.get("loop", false).toBool(), data.get("linear", false).toBool(),
                  data.get("next", "").toString()};
        if (clip.seconds <= 0)
            throw ContentError("needs a length");
        for (int index = 0; index < data.size(); ++index) {
            const std::string& key = data.keyAt(index);
            // Any key that is not an option is taken for a track, so a misspelt option ends up as
            // a property name.
            if (key != "seconds" && key != "loop" && key != "linear" && key != "next")
                readTrack(clip, key, data[index]);
        }
        // Tracks are read one after another, so their cues arrive out of order. The sort is
        // stable: cues for the same moment keep the order in which the scene gives them.
        std::ranges::stable_sort(clip.cues, {}, &Cue::time);
        // A later clip of the same name takes the place of the earlier one and keeps its index, so
        // a list can name a shared file and then override single clips.
        if (const int known = set.indexOf(name); known >= 0)
            set.clips[known] = std::move(clip);
        else
            set.clips.push_back(std::move(clip));
    } catch (const ContentError& error) {
        throw ContentError(name + ": " + error.what());
    }

    void readTrack(Clip& clip, const std::string& key, const Data& keys) {
        // The last colon divides the object from the property, so "a:b:x" means property "x" of
        // "a:b". Without a colon, npos + 1 wraps to 0 and the whole key is the property.
        const auto colon = key.rfind(':');
        const std::string property = key.substr(colon + 1);
        const std::string id = colon == std::string::npos ? "." : key.substr(0, colon);
        const bool isPicture = property == "picture";
        const bool isCue = isPicture || property == "active" || property == "events";
        const Node* node = reader.reference(id, isPicture ? nodeKind<Image> : nodeKind<Object>);

        Track track{targetIndex(node->object())};
        if (!isCue)
            NamedChoice<Track::Property, propertyNames>::read(track.property, property, reader);

        // Evenly spaced poses run from start to end; evenly spaced cues each get a share of the time.
        const auto entries = isPicture ? namesIn(keys) : entriesIn(keys);
        // Over one second, three poses fall at 0, 0.5 and 1, but four pictures at 0, 0.25, 0.5 and
        // 0.75. The lower limit of 1 avoids dividing by zero for a single pose.
        const float spacing =
            clip.seconds / static_cast<float>(std::max<long>(1, std::ssize(entries) - (isCue ? 0 : 1)));
        for (int index = 0; index < std::ssize(entries); ++index) {
            const Data& entry = entries[index];
            // An entry that is itself a list is a time and a value. Pose keys stay in the order
            // written, unlike cues, and Track::apply counts on rising times.
            const float time = entry.isArray() ? entry[0].toFloat() : spacing * static_cast<float>(index);
            const Data& value = entry.isArray() ? entry[1] : entry;
            if (isPicture) {
                clip.cues.push_back({time, Cue::Kind::picture, track.target, reader.picture(value)});
            } else if (property == "active") {
                clip.cues.push_back({time, value.toBool() ? Cue::Kind::show : Cue::Kind::hide, track.target});
            } else if (isCue) {
                // The index is taken before the action is added, so it is that of the new event.
                clip.cues.push_back({time, Cue::Kind::event, static_cast<int>(clips.events.size())});
                clips.events.push_back(reader.action(value.toString()));
            } else {
                track.keys.push_back({time, value.toFloat()});
            }
        }
        // Cues leave the track without keys, and such a track must not be kept, as Track::apply
        // reads the last key.
        if (!track.keys.empty())
            clip.tracks.push_back(std::move(track));
    }

    int targetIndex(Ref<Object> object) {
        if (std::ranges::find(clips.targets, object) == clips.targets.end())
            clips.targets.push_back(object);
        return static_cast<int>(std::ranges::find(clips.targets, object) - clips.targets.begin());
    }

    Clips& clips;
    ClipSet& set;
    FieldReader& reader;
};

} // namespace

// Needs at least one key. Before the first key its value holds, and after the last key that one's
// does. In between, keys of 0 at 0 s and 10 at 1 s give 2.5 at 0.25 s when linear.
void Track::apply(Pose& pose, float time, bool linear) const {
    const auto next = std::ranges::find_if(keys, [&](const Keyframe& key) { return key.time > time; });
    float value = next == keys.end() ? keys.back().value : next->value;
    if (next != keys.begin() && next != keys.end()) {
        const Keyframe& last = *(next - 1);
        // Never divides by zero: the next key is later than the time, and the last one is not.
        const float share = (time - last.time) / (next->time - last.time);
        value = mix(last.value, next->value, eased(linear ? Ease::linear : Ease::inOutSine, share));
    }
    // Offsets and rotation add up while scale and opacity multiply, so 0 and 1 leave the other
    // properties alone and several tracks can act on one pose.
    const auto is = [this](Property wanted) { return property == wanted; };
    pose.offset = pose.offset + Vec2{is(Property::x) ? value : 0, is(Property::y) ? value : 0};
    pose.rotation += is(Property::rotation) ? value : 0;
    pose.scale.x *= is(Property::scale) || is(Property::scaleX) ? value : 1;
    pose.scale.y *= is(Property::scale) || is(Property::scaleY) ? value : 1;
    pose.opacity *= is(Property::opacity) ? value : 1;
}

int ClipSet::indexOf(const std::string& name) const {
    const auto found = std::ranges::find(clips, name, &Clip::name);
    return found == clips.end() ? -1 : static_cast<int>(found - clips.begin());
}

// Starts with an empty set rather than null, because write reads the set without a check.
Clips::Clips() : set(std::make_shared<ClipSet>()) {}
Clips::Clips(const Clips& other) : set(other.set), targets(other.targets), events(other.events) {}
Clips::~Clips() = default;

void FieldCodec<Clips>::read(Clips& clips, const Data& data, FieldReader& reader) {
    auto set = std::make_shared<ClipSet>();
    ClipReader(clips, *set, reader).readSet(data);
    // Checked only once all clips are read, so a clip may name one that comes after it.
    for (const Clip& clip : set->clips)
        if (!clip.next.empty() && set->indexOf(clip.next) < 0)
            throw ContentError(clip.name + ": no clip \"" + clip.next + '"');
    clips.set = std::move(set);
}

Data FieldCodec<Clips>::write(const Clips& clips) {
    Data names = Data::array();
    for (const Clip& clip : clips.set->clips)
        names.add(clip.name);
    return names;
}

void FieldCodec<Clips>::remap(Clips& clips, const CloneMap& map) {
    FieldCodec<std::vector<Ref<Object>>>::remap(clips.targets, map);
    // The codec works on Actions, so the events are moved into one for the call and then back.
    Actions events{std::move(clips.events)};
    FieldCodec<Actions>::remap(events, map);
    clips.events = std::move(events.calls);
}

} // namespace marvoni
