#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/base/Fields.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace Engine {

class GameObject;

// One value in the scene that clips write. An evaluation first works it out, layer by layer, and then writes it.
class AnimatedField {
public:
    // How to reach the value. A text or an asset is not read; it is written from the key.
    struct Access {
        Ref<Object> owner;
        bool glides = true;
        // A bone or a blend shape: written in every evaluation from what it was first found at, so that what code
        // adds to it after the animation never piles up.
        bool isHeld = false;
        bool isRotation = false; // four channels x, y, z, w
        std::function<Vector4()> read;
        std::function<void(Vector4 value, const AnimationKey& key)> write;
    };

    explicit AnimatedField(Access access);

    bool IsAlive() const { return static_cast<bool>(access.owner); }
    bool IsHeld() const { return access.isHeld; }
    Vector4 Current();

    // Lays the track's value at `time` over the value so far. `fade` runs from 0, at `fadeFrom`, to 1.
    void Blend(const AnimationTrack& track, float time, float weight, Vector4 fadeFrom, float fade);
    // Touches the scene only if the value has changed.
    void Write();

private:
    Vector4 Keyed(const AnimationTrack& track, float time) const;
    Vector4 Mix(Vector4 from, Vector4 to, float weight) const;

    Access access;
    bool hasRest = false;
    Vector4 rest{0};     // what anything but a clip last set
    Vector4 written{0};  // what was last written...
    Vector4 readBack{0}; // ...and how that reads, which for angles and whole numbers is not the same
    std::optional<Vector4> pending;
    Vector4 below{0}; // what the layers so far have made of the rest value
    AnimationKey pendingKey;
};

// Finds the objects of many tracks below one root, each as FindTrackObject does. The first path is found by a walk
// that stops where it finds it; then the children of every object below the root are listed by name once, in the
// order in which the walk meets them, where binding a clip made on a whole model walked the tree for each track (twice
// where the model's top object was left out). The tree must not change while it is used: an animator binds a clip's
// tracks at once, before it writes any of them.
class TrackObjects {
public:
    explicit TrackObjects(GameObject& root) : root(root) {}

    GameObject& Root() const { return root; }
    Ref<GameObject> Find(const std::string& path);

private:
    GameObject* FindBelow(std::string_view path);
    void ListChildren(const GameObject& parent);

    GameObject& root;
    int namedPathsSought = 0;
    bool isListed = false;
    std::unordered_map<std::string_view, std::vector<GameObject*>> childrenByName;
};

// The fields that one animator has bound so far.
class Pose {
public:
    // Null, and a fault unless the track is optional, when it leads nowhere.
    std::shared_ptr<AnimatedField> FieldOf(TrackObjects& objects, const AnimationTrack& track);
    // The same for a track found alone.
    std::shared_ptr<AnimatedField> FieldOf(GameObject& root, const AnimationTrack& track);
    // Whether any of its fields is written in every evaluation.
    bool HasHeldFields() const { return hasHeldFields; }

private:
    std::map<std::tuple<std::string, std::string, std::string>, std::shared_ptr<AnimatedField>> fields;
    bool hasHeldFields = false;
};

// The object at the path, or else the first one below whose path ends so.
Ref<GameObject> FindTrackObject(GameObject& root, const std::string& path);
// Whether `key` is "blendShape.NAME" of a skinned renderer: the weight, 0 to 100, of its mesh's shape of that name.
bool IsBlendShapeKey(std::string_view component, std::string_view key);
// Whether a track without a component can write `key`.
bool IsObjectProperty(std::string_view key);
// A field that holds a single value other than a link, by its key, with dots into nested records.
std::optional<Field> FindAnimatableField(Field record, std::string_view key);
// A number, flag, enumeration, vector or colour as the channels of a key; zero for any other kind.
Vector4 ReadChannels(Field field);

} // namespace Engine
