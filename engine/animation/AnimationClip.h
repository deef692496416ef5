#pragma once

#include "engine/animation/Ease.h"
#include "engine/assets/Asset.h"
#include "engine/base/Math.h"

#include <string>
#include <vector>

namespace Engine {

class GameObject;
class Sprite;

// What a track holds at one moment. Which of the three values counts depends on the field that it writes.
struct AnimationKey {
    float time = 0;
    Ease ease = Ease::Linear; // of the way to this key
    Vector4 value{0};
    std::string text;
    Asset<Resource> asset;
    Asset<Sprite> sprite; // `asset` for a picture, which could otherwise be loaded as any of its classes

    void ListFields(Fields& fields);
    void AfterRead();
};

// The course of one field of one component.
struct AnimationTrack {
    static constexpr int AllChannels = -1;

    std::string path;      // from the animator's object; empty for that object itself
    std::string component; // empty for the object's own "active" and for the fields of its transform
    std::string field;     // with dots into nested records
    int channel = AllChannels;
    bool isRelative = false;        // the keys are added to the value that the field had before it was first animated
    bool isOptional = false;        // it is no fault when the path leads nowhere
    std::vector<AnimationKey> keys; // by time; there is at least one

    // The last key that `time` has reached, or else the first.
    const AnimationKey& KeyAt(float time) const;
    Vector4 ValueAt(float time) const;
    // For keys that are rotations (x, y, z, w): along the shorter way between two keys, of unit length.
    Quaternion RotationAt(float time) const;

    void ListFields(Fields& fields);
    void AfterRead();
};

// The channels of a key that is a rotation, and back; a key without length is no rotation.
Vector4 RotationChannels(Quaternion rotation);
Quaternion RotationOf(Vector4 channels);

// A call at a moment of a clip, with its argument in whichever form the method wants.
struct AnimationEvent {
    float time = 0;
    std::string call;
    std::string text;
    float number = 0;
    int integer = 0;
    Asset<Resource> asset;

    void ListFields(Fields& fields);
};

// Implemented by components that clips may call. All those on the animator's object are asked.
class AnimationEventReceiver {
public:
    // False when it has no method of the name `event.call`.
    virtual bool OnAnimationEvent(const AnimationEvent& event) = 0;

protected:
    ~AnimationEventReceiver() = default;
};

// Calls the method on every component of the object that takes animation events; false when none knew it.
bool SendAnimationEvent(GameObject& object, const AnimationEvent& event);

// Tracks and events over a stretch of time. Clips are written as docs/components/animation.md describes.
struct ClipData {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;

    void ListFields(Fields& fields);
};

// A clip that is an asset of its own, and so can be shared and put into override controllers.
class AnimationClip : public Resource {
public:
    float Length() const { return data.length; }
    void ListFields(Fields& fields);

    ClipData data;
};

} // namespace Engine
