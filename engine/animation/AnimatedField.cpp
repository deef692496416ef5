/*
 * Binds the tracks of clips to values in the scene and writes blended results there. A pose looks
 * a track up by path, component and field; the path leads to an object, and the object yields read
 * and write functions wrapped in an Access. During an evaluation Blend only collects a pending
 * value, layer over layer, and Write then sends it to the scene and clears it. The bound value
 * remembers what it wrote and how that read back, and so tells its own writes from changes made by
 * other code.
 */
#include "engine/animation/AnimatedField.h"

#include "engine/base/Fault.h"
#include "engine/canvas/RectTransform.h"
#include "engine/meshes/SkinnedMeshRenderer.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

namespace Engine {
namespace {

// A value of an object or of its transform, whichever kind that is.
struct ObjectProperty {
    std::string_view key;
    Vector4 (*read)(GameObject&);
    void (*write)(GameObject&, Vector4);
    bool isBone = false;
};

Ref<RectTransform> RectOf(GameObject& object)
{
    return object.GetTransform().As<RectTransform>();
}

Vector4 ReadPosition(GameObject& object)
{
    const Vector3 local = object.GetTransform()->LocalPosition();
    return RectOf(object) ? Vector4(RectOf(object)->AnchoredPosition(), 0, 0) : Vector4(local, 0);
}

void WritePosition(GameObject& object, Vector4 value)
{
    if (RectOf(object))
        RectOf(object)->SetAnchoredPosition(value);
    else
        object.GetTransform()->SetLocalPosition(value);
}

// Entries without the bone flag are compared with the scene in each evaluation, so a change by
// other code becomes their new rest value. "rotation" holds Euler angles and is blended number by
// number; "localRotation" holds a quaternion and is blended as a rotation.
constexpr ObjectProperty ObjectProperties[] = {
    {"active", [](GameObject& object) { return Vector4(object.IsActiveSelf()); },
     [](GameObject& object, Vector4 value) { object.SetActive(value.x != 0); }},
    {"pos", ReadPosition, WritePosition},
    {"size", [](GameObject& object) { return Vector4(RectOf(object)->SizeDelta(), 0, 0); },
     [](GameObject& object, Vector4 value) { RectOf(object)->SetSizeDelta(value); }},
    {"scale", [](GameObject& object) { return Vector4(object.GetTransform()->LocalScale(), 0); },
     [](GameObject& object, Vector4 value) { object.GetTransform()->SetLocalScale(value); }},
    {"rotation", [](GameObject& object) { return Vector4(object.GetTransform()->LocalEulerAngles(), 0); },
     [](GameObject& object, Vector4 value) { object.GetTransform()->SetLocalEulerAngles(value); }},
    // The bones of a skeleton, as models bring them.
    {"localPosition", [](GameObject& object) { return Vector4(object.GetTransform()->LocalPosition(), 0); },
     [](GameObject& object, Vector4 value) { object.GetTransform()->SetLocalPosition(value); }, true},
    {"localRotation", [](GameObject& object) { return RotationChannels(object.GetTransform()->LocalRotation()); },
     [](GameObject& object, Vector4 value) { object.GetTransform()->SetLocalRotation(RotationOf(value)); }, true},
    {"localScale", [](GameObject& object) { return Vector4(object.GetTransform()->LocalScale(), 0); },
     [](GameObject& object, Vector4 value) { object.GetTransform()->SetLocalScale(value); }, true},
};

std::optional<AnimatedField::Access> AccessProperty(Ref<GameObject> object, std::string_view key)
{
    const ObjectProperty* property = std::ranges::find(ObjectProperties, key, &ObjectProperty::key);
    // On an object without a RectTransform "size" counts as not found, which lets the table's size
    // functions use RectOf unchecked.
    if (property == std::end(ObjectProperties) || (key == "size" && !RectOf(*object)))
        return {};
    return AnimatedField::Access{
        .owner = object,
        .glides = key != "active",
        .isHeld = property->isBone,
        .isRotation = key == "localRotation",
        .read = [=] { return property->read(*object); },
        .write = [=](Vector4 value, const AnimationKey&) { property->write(*object, value); },
    };
}

// Numbers take only x. Vectors and colours take as many leading channels as the field has, which
// must not be more than four. The remaining kinds take x rounded: 2.6 is stored as 3.
void WriteChannels(Field field, Vector4 value)
{
    switch (field.Kind()) {
    case FieldKind::Float:
    case FieldKind::Double:
        return field.SetNumber(value.x);
    case FieldKind::Vector:
    case FieldKind::Color:
        std::copy_n(&value.x, field.Channels().size(), field.Channels().begin());
        return;
    default:
        field.SetInteger(RoundToInt(value.x));
    }
}

AnimatedField::Access AccessField(Ref<Component> component, Field field)
{
    const FieldKind kind = field.Kind();
    AnimatedField::Access access{.owner = component};
    access.glides =
        kind != FieldKind::Bool && kind != FieldKind::Enum && kind != FieldKind::Text && kind != FieldKind::Asset;
    // Without a read function there is nothing to compare with, so AnimatedField::Write passes on
    // a pending text or asset every time.
    if (kind != FieldKind::Text && kind != FieldKind::Asset)
        access.read = [field] { return ReadChannels(field); };
    access.write = [=](Vector4 value, const AnimationKey& key) {
        if (kind == FieldKind::Text)
            field.SetText(key.text);
        else if (kind == FieldKind::Asset)
            field.SetAsset(key.asset.Shared());
        else
            WriteChannels(field, value);
        component->FieldsChanged();
    };
    return access;
}

// Since typeid of a reference gives the dynamic class, two components match only if their classes
// are exactly the same; a derived one does not match its base.
const std::type_info& ClassOf(const Component& component)
{
    return typeid(component);
}

constexpr std::string_view BlendShapePrefix = "blendShape.";
constexpr std::string_view SkinnedRendererClass = "SkinnedMeshRenderer";

// A blend shape's weight by its name, which the renderer's mesh may or may not have.
std::optional<AnimatedField::Access> AccessBlendShape(GameObject& object, const AnimationTrack& track)
{
    const Ref<SkinnedMeshRenderer> renderer = object.GetComponent<SkinnedMeshRenderer>();
    if (!renderer)
        return {};
    const std::string name = track.field.substr(BlendShapePrefix.size());
    return AnimatedField::Access{
        .owner = renderer,
        .isHeld = true,
        .read = [=] { return Vector4(renderer->GetBlendShapeWeight(name)); },
        .write = [=](Vector4 value, const AnimationKey&) { renderer->SetBlendShapeWeight(name, value.x); },
    };
}

// The component of the named class. Failing that, any with the field will do: it is then of a derived class.
std::optional<AnimatedField::Access> AccessComponent(GameObject& object, const AnimationTrack& track)
{
    if (IsBlendShapeKey(track.component, track.field))
        return AccessBlendShape(object, track);
    const ComponentFactory factory = ComponentRegistry::Find(track.component);
    // A throwaway instance stands for the named class, to be compared by dynamic type. An
    // unregistered name leaves it null, and then only the fallback below can bind.
    const std::shared_ptr<Component> specimen = factory ? factory() : nullptr;
    std::optional<AnimatedField::Access> access;
    for (const auto& component : object.ComponentList()) {
        const auto field = FindAnimatableField(Field::Of(*component), track.field);
        if (field && specimen && ClassOf(*component) == ClassOf(*specimen))
            return AccessField(component.get(), *field);
        // The first component with the field is remembered while the search for an exact match
        // goes on. "enabled" gets no fallback, so such a track cannot switch a component of
        // another class.
        if (field && !access && track.field != "enabled")
            access = AccessField(component.get(), *field);
    }
    return access;
}

std::optional<AnimatedField::Access> AccessTrack(TrackObjects& objects, const AnimationTrack& track)
{
    const Ref<GameObject> object = objects.Find(track.path);
    if (!object)
        return {};
    return track.component.empty() ? AccessProperty(object, track.field) : AccessComponent(*object, track);
}

} // namespace

AnimatedField::AnimatedField(Access fieldAccess) : access(std::move(fieldAccess)) {}

Vector4 AnimatedField::Current()
{
    if (access.isHeld) {
        // A held field is read just once. From then on the value last written is returned,
        // whatever the scene shows.
        if (!std::exchange(hasRest, true))
            rest = written = readBack = access.read();
        return written;
    }
    const Vector4 value = access.read ? access.read() : readBack;
    // A channel that reads differently from readBack was changed by other code, so its new value
    // becomes both rest and written; other channels keep theirs. At first all three are zero, so
    // the first read takes over every channel that is not zero.
    for (int channel = 0; channel < Vector4::length(); ++channel) {
        if (value[channel] != readBack[channel])
            rest[channel] = written[channel] = value[channel];
    }
    readBack = value;
    return written;
}

void AnimatedField::Blend(const AnimationTrack& track, float time, float weight, Vector4 fadeFrom, float fade)
{
    if (!access.glides) {
        // A value that cannot glide is taken whole from a layer of at least half weight, and the
        // last such layer wins. The key is kept too, since texts and assets are written from it.
        if (weight >= 0.5f) {
            pendingKey = track.KeyAt(time);
            pending = pendingKey.value;
        }
        return;
    }

    // Write left pending empty, so this is the first layer of an evaluation. Pending starts as the
    // current value, which channels without a track keep, while blending starts from the rest
    // value.
    if (!pending) {
        pending = Current();
        below = rest;
    }
    // The weight is applied first, then the fade. With 2 below, a key of 10 and weight 0.5 the
    // layer gives 6; fade 0.25 from 0 turns that into 1.5, which the next layer blends over.
    const Vector4 blended = Mix(fadeFrom, Mix(below, Keyed(track, time), weight), fade);
    for (int channel = 0; channel < Vector4::length(); ++channel) {
        // A track of one channel leaves the others to their own tracks, which share this object
        // and its pending value.
        if (track.channel == AnimationTrack::AllChannels || track.channel == channel)
            (*pending)[channel] = below[channel] = blended[channel];
    }
}

Vector4 AnimatedField::Keyed(const AnimationTrack& track, float time) const
{
    // Relative keys are offsets from the rest value: rest 5 and key 2 give 7. Blend calls Current
    // beforehand so that rest is known.
    if (!access.isRotation)
        return track.ValueAt(time) + (track.isRelative ? rest : Vector4(0));
    // The offset of a rotation is composed, not added: the keyed turn is applied within the rest
    // rotation.
    const Quaternion keyed = track.RotationAt(time);
    return RotationChannels(track.isRelative ? RotationOf(rest) * keyed : keyed);
}

Vector4 AnimatedField::Mix(Vector4 from, Vector4 to, float weight) const
{
    if (!access.isRotation)
        return glm::mix(from, to, weight);
    return RotationChannels(Lerp(RotationOf(from), RotationOf(to), weight));
}

void AnimatedField::Write()
{
    // Taking the value out makes the next evaluation start afresh, even if nothing is written now.
    // A readable field that is not held is skipped when it already has the value; held fields and
    // those without a read function are written each time.
    const std::optional<Vector4> value = std::exchange(pending, std::nullopt);
    if (!value || !IsAlive() || (access.read && !access.isHeld && *value == Current()))
        return;
    access.write(*value, pendingKey);
    // When 2.6 goes to a whole-number field, written keeps 2.6 and readBack gets 3, so reading 3
    // next time does not pass for a change by other code. The write itself may destroy the owner,
    // hence the second check.
    written = *value;
    if (access.read && IsAlive())
        readBack = access.read();
}

std::shared_ptr<AnimatedField> Pose::FieldOf(GameObject& root, const AnimationTrack& track)
{
    TrackObjects objects(root);
    return FieldOf(objects, track);
}

std::shared_ptr<AnimatedField> Pose::FieldOf(TrackObjects& objects, const AnimationTrack& track)
{
    // The channel is not part of the key, so tracks for x and y of one value share a field. A
    // lookup that fails leaves a null entry, which differs from one whose object has died.
    std::shared_ptr<AnimatedField>& field = fields[{track.path, track.component, track.field}];
    if (field && field->IsAlive())
        return field;

    // What was there once and has been destroyed since is no mistake of the clip's.
    if (auto access = AccessTrack(objects, track)) {
        hasHeldFields = hasHeldFields || access->isHeld;
        field = std::make_shared<AnimatedField>(std::move(*access));
        return field;
    }
    if (!field && !track.isOptional) {
        ReportFault(fmt::format("the animator on {} finds no {} {} at \"{}\"", objects.Root().Path(),
                                track.component.empty() ? "object" : track.component, track.field, track.path));
    }
    return nullptr;
}

namespace {

// The first object, the root or one below it, depth first, that has the path below it. A path whose first step is a
// name (as a clip's are) is matched by that step against the children of each object visited, where asking each
// object for the whole path parsed it anew: an animator binding its tracks on a large interface visited every object
// once for each track.
GameObject* FindPathBelow(GameObject& root, std::string_view first, std::string_view rest)
{
    // Every child's name is tried before any subtree is entered. ListChildren keeps the same
    // order, and the two must change together to find the same objects.
    for (const auto& child : root.ChildList()) {
        if (child->Name() != first)
            continue;
        if (const Ref<GameObject> found = child->Find(rest))
            return found.Get();
    }
    for (const auto& child : root.ChildList()) {
        if (GameObject* found = FindPathBelow(*child, first, rest))
            return found;
    }
    return nullptr;
}

// The same for a path that starts at the object itself or above it ("", "." or "..").
GameObject* FindAnyPathBelow(GameObject& root, std::string_view path)
{
    if (const Ref<GameObject> found = root.Find(path))
        return found.Get();
    for (const auto& child : root.ChildList()) {
        if (GameObject* found = FindAnyPathBelow(*child, path))
            return found;
    }
    return nullptr;
}

// A path's first step, and the rest after the slash.
std::pair<std::string_view, std::string_view> SplitFirstStep(std::string_view path)
{
    const std::size_t slash = path.find('/');
    return {path.substr(0, slash), slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1)};
}

bool StartsAtOrAbove(std::string_view first)
{
    return first.empty() || first == "." || first == "..";
}

} // namespace

Ref<GameObject> TrackObjects::Find(const std::string& path)
{
    if (path == ".")
        return &root;
    // A clip made on a whole model names its top object first ("PRF_BASE_0000/root_base/j_hip"); a character put
    // together from parts keeps only the skeleton below it, so the path is tried again without its leading steps.
    if (GameObject* found = FindBelow(path))
        return found;
    const std::string_view steps = path;
    // Steps are dropped from the front one at a time: "a/b/c" is followed by "b/c" and then "c",
    // and the first that is found wins.
    for (std::size_t slash = steps.find('/'); slash != std::string_view::npos; slash = steps.find('/', slash + 1)) {
        if (GameObject* found = FindBelow(steps.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

GameObject* TrackObjects::FindBelow(std::string_view path)
{
    const auto [first, rest] = SplitFirstStep(path);
    if (StartsAtOrAbove(first))
        return FindAnyPathBelow(root, path);
    // The first named path is found by the walk. The second, which may be a shortened form of the
    // first, builds the lists, and later ones use them. Nothing refreshes the lists, so objects
    // must keep their places and names.
    if (!isListed && namedPathsSought++ == 0)
        return FindPathBelow(root, first, rest);
    if (!std::exchange(isListed, true))
        ListChildren(root);
    const auto named = childrenByName.find(first);
    if (named == childrenByName.end())
        return nullptr;
    for (GameObject* child : named->second) {
        if (const Ref<GameObject> found = child->Find(rest))
            return found.Get();
    }
    return nullptr;
}

// Each object's children after those of every object that comes before it depth first, as the walk tries them.
void TrackObjects::ListChildren(const GameObject& parent)
{
    for (const auto& child : parent.ChildList())
        childrenByName[child->Name()].push_back(child.get());
    for (const auto& child : parent.ChildList())
        ListChildren(*child);
}

Ref<GameObject> FindTrackObject(GameObject& root, const std::string& path)
{
    return TrackObjects(root).Find(path);
}

bool IsBlendShapeKey(std::string_view component, std::string_view key)
{
    return component == SkinnedRendererClass && key.starts_with(BlendShapePrefix) &&
           key.size() > BlendShapePrefix.size();
}

bool IsObjectProperty(std::string_view key)
{
    // "size" counts for any object here; whether there is a RectTransform is settled only when the
    // track is bound.
    return std::ranges::count(ObjectProperties, key, &ObjectProperty::key) > 0;
}

std::optional<Field> FindAnimatableField(Field record, std::string_view key)
{
    const size_t dot = key.find('.');
    const std::optional<Field> field = record.Member(key.substr(0, dot));
    if (!field || field->Kind() == FieldKind::List || field->Kind() == FieldKind::Link)
        return {};
    // A record needs a further step and a single value must not have one: "a.b" requires a to be a
    // record, and "a.x" on a vector is refused, since tracks pick channels by number.
    if (field->Kind() == FieldKind::Record)
        return dot != key.npos ? FindAnimatableField(*field, key.substr(dot + 1)) : std::nullopt;
    return dot == key.npos ? field : std::nullopt;
}

Vector4 ReadChannels(Field field)
{
    Vector4 value(0);
    switch (field.Kind()) {
    case FieldKind::Bool:
    case FieldKind::Integer:
    case FieldKind::Enum:
        // The number fills all four channels, where a vector leaves those it lacks at zero.
        // WriteChannels uses only x of it.
        return Vector4(static_cast<float>(field.GetInteger()));
    case FieldKind::Float:
    case FieldKind::Double:
        return Vector4(static_cast<float>(field.GetNumber()));
    case FieldKind::Vector:
    case FieldKind::Color:
        std::ranges::copy(field.Channels(), &value.x);
        return value;
    default:
        return value;
    }
}

} // namespace Engine
