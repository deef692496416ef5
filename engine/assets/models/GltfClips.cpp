/*
 * Turns the animations of a glTF model into clips of keyed tracks. Each channel on a node of the
 * scene gives one track for its position, rotation or scale, or one for every blend shape if it
 * drives weights. A sampler's times and values are read as two flat lists of floats, joined by
 * index, converted to the engine's conventions and then thinned by ReduceKeys. The checks count on
 * fail not returning, because the code after them uses the indices they test.
 */
#include "engine/assets/models/GltfParts.h"
#include "engine/assets/models/GltfReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace Engine::Gltf::Parts {
namespace {

// Keys that a straight line between their neighbours gives within this are left out of clips.
constexpr float KeyTolerance = 1e-4f;
constexpr float GltfToShapeWeight = 100.0f; // glTF weighs a morph target from 0 to 1, a blend shape runs to 100

// Leaves out the keys that the keys around them give anyway.
void ReduceKeys(std::vector<AnimationKey>& keys)
{
    // Short lists stay as they are; this also ensures that front() and back() exist.
    if (keys.size() < 3)
        return;
    std::vector<AnimationKey> kept{keys.front()};
    for (std::size_t i = 1; i + 1 < keys.size(); ++i) {
        const AnimationKey& before = kept.back();
        const AnimationKey& after = keys[i + 1];
        // The line runs from the last kept key to the next one. For times 0, 1, 4 with values 0,
        // 1, 4 the share is 0.25 and the line gives 1, so the middle key goes; with a value of 2
        // it would miss by 1 and stay. The lower bound avoids a division by zero when times
        // coincide.
        const float share = (keys[i].time - before.time) / std::max(after.time - before.time, 1e-6f);
        const Vector4 line = before.value + (after.value - before.value) * share;
        const Vector4 miss = glm::abs(line - keys[i].value);
        if (std::max({miss.x, miss.y, miss.z, miss.w}) > KeyTolerance)
            kept.push_back(keys[i]);
    }
    kept.push_back(keys.back());
    // If only the ends are left and they agree in every component, the value is constant and one
    // key is enough.
    if (kept.size() == 2 && glm::all(glm::lessThan(glm::abs(kept[0].value - kept[1].value), Vector4(KeyTolerance))))
        kept.pop_back();
    keys = std::move(kept);
}

// The output values of a sampler, one a key; of a cubic spline only the values, not the tangents.
std::vector<Vector4> OutputsOf(const Model& model, const tinygltf::AnimationSampler& sampler, int components,
                               std::size_t keys, const Failure& fail)
{
    const std::vector<float> numbers = Numbers(model, sampler.output, components, fail);
    const bool isSpline = sampler.interpolation == "CUBICSPLINE";
    const std::size_t perKey = isSpline ? 3 : 1;
    // Ten keys of a spline with 3 components need 10 * 3 * 3 = 90 numbers. Surplus numbers are
    // ignored.
    if (numbers.size() < keys * perKey * components)
        fail(fmt::format("an animation has fewer values than times in sampler output {}", sampler.output));
    std::vector<Vector4> values;
    for (std::size_t k = 0; k < keys; ++k) {
        // In a spline the in-tangent comes first and is stepped over: key 2 with 3 components
        // starts at 18, its value at (2 * 3 + 1) * 3 = 21.
        const float* at = &numbers[(k * perKey + (isSpline ? 1 : 0)) * components];
        Vector4 value(0);
        for (int c = 0; c < components && c < 4; ++c)
            value[c] = at[c];
        values.push_back(value);
    }
    return values;
}

// Positions are mirrored along x. Rotations go through their own conversion and check, which gets
// `where` to name the key in an error. A scale has no direction, so it passes unchanged.
Vector4 TrackValue(const std::string& path, Vector4 value, const Failure& fail, const std::string& where)
{
    if (path == "translation")
        return {-value.x, value.y, value.z, 0};
    if (path == "rotation") {
        const Quaternion rotation = Sound(Rotation(value.x, value.y, value.z, value.w), fail, where);
        return {rotation.x, rotation.y, rotation.z, rotation.w};
    }
    return {value.x, value.y, value.z, 0};
}

// One track for each blend shape of the channel's mesh. A cubic spline's key holds an in-tangent, the value and an
// out-tangent, each with a weight for every shape; the other interpolations hold the weights alone.
void AddWeightTracks(const Model& model, const tinygltf::Animation& animation,
                     const tinygltf::AnimationChannel& channel, const std::vector<float>& times,
                     const std::string& nodePath, ClipData& clip, const Failure& fail)
{
    const tinygltf::AnimationSampler& sampler = animation.samplers[channel.sampler];
    const tinygltf::Node& node = model.nodes[channel.target_node];
    if (node.mesh < 0 || node.mesh >= std::ssize(model.meshes) || model.meshes[node.mesh].primitives.empty())
        fail(fmt::format("the animation \"{}\" weighs the shapes of \"{}\", which has no mesh", animation.name,
                         node.name));
    const tinygltf::Mesh& mesh = model.meshes[node.mesh];
    // The first primitive decides how many shapes there are, and that count is also the width of a
    // row of weights below.
    const std::vector<std::string> names = TargetNames(mesh, mesh.primitives.front().targets.size());
    const std::vector<float> values = Numbers(model, sampler.output, 1, fail);
    const bool isCubic = sampler.interpolation == "CUBICSPLINE";
    const std::size_t stride = isCubic ? 3 : 1;
    const std::size_t valueOffset = isCubic ? 1 : 0;
    for (std::size_t shape = 0; shape < names.size(); ++shape) {
        AnimationTrack track{.path = nodePath,
                             .component = std::string(BlendShapeComponent),
                             .field = std::string(BlendShapeField) + names[shape]};
        for (std::size_t k = 0; k < times.size(); ++k) {
            // The weights of all shapes lie side by side for each key. With 4 shapes, shape 1 of
            // key 2 is at 2 * 4 + 1 = 9, or in a cubic spline at (2 * 3 + 1) * 4 + 1 = 29.
            const std::size_t at = (k * stride + valueOffset) * names.size() + shape;
            if (at >= values.size())
                fail(fmt::format("the animation \"{}\" has fewer shape weights than times", animation.name));
            // A weight of 0.5 becomes 50. The single number fills all four components, so
            // ReduceKeys can compare them like any other value.
            track.keys.push_back({.time = times[k], .value = Vector4(values[at] * GltfToShapeWeight)});
        }
        ReduceKeys(track.keys);
        clip.tracks.push_back(std::move(track));
    }
}

void AddNodeTrack(const Model& model, const tinygltf::Animation& animation, const tinygltf::AnimationChannel& channel,
                  const Hierarchy& hierarchy, ClipData& clip, const Failure& fail)
{
    // Gives for each glTF path the transform field it drives and how many numbers make up one
    // value.
    static const std::map<std::string, std::pair<std::string, int>> fields{
        {"translation", {"localPosition", 3}}, {"rotation", {"localRotation", 4}}, {"scale", {"localScale", 3}}};
    const tinygltf::AnimationSampler& sampler = animation.samplers[channel.sampler];
    const std::vector<float> times = Numbers(model, sampler.input, 1, fail);
    const std::string& nodePath = hierarchy.paths[channel.target_node];
    // Weights are handled apart because one channel becomes several tracks, on a component other
    // than the transform.
    if (channel.target_path == "weights") {
        AddWeightTracks(model, animation, channel, times, nodePath, clip, fail);
        return;
    }
    const auto field = fields.find(channel.target_path);
    // A path that is not in the table is skipped without an error.
    if (field == fields.end())
        return;
    const std::string where =
        fmt::format("a key of \"{}\" in the animation \"{}\"", model.nodes[channel.target_node].name, animation.name);
    AnimationTrack track{.path = nodePath, .field = field->second.first};
    const std::vector<Vector4> values = OutputsOf(model, sampler, field->second.second, times.size(), fail);
    for (std::size_t k = 0; k < times.size(); ++k)
        track.keys.push_back({.time = times[k], .value = TrackValue(channel.target_path, values[k], fail, where)});
    ReduceKeys(track.keys);
    clip.tracks.push_back(std::move(track));
}

} // namespace

std::vector<ClipData> ClipsOf(const Model& model, const Failure& fail)
{
    const Hierarchy hierarchy = HierarchyOf(model, fail);
    std::vector<ClipData> clips;
    for (const tinygltf::Animation& animation : model.animations) {
        ClipData clip{.name = animation.name};
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            // Both indices are tested before their first use as a subscript, in the parents lookup
            // and in AddNodeTrack.
            if (channel.sampler < 0 || channel.sampler >= std::ssize(animation.samplers) || channel.target_node < 0 ||
                channel.target_node >= std::ssize(model.nodes))
                fail(fmt::format("the animation \"{}\" moves a node that it does not have", animation.name));
            if (hierarchy.parents[channel.target_node] == -1)
                continue; // not in the scene
            AddNodeTrack(model, animation, channel, hierarchy, clip, fail);
            // The length comes from the sampler's times, not from the finished track, whose last
            // key ReduceKeys may have dropped. A constant track from 0 to 2 seconds keeps only its
            // key at 0 but still makes the clip 2 long. Taking the last time relies on ascending
            // times.
            const std::vector<float> times = Numbers(model, animation.samplers[channel.sampler].input, 1, fail);
            if (!times.empty())
                clip.length = std::max(clip.length, times.back());
        }
        // The clip is kept even if no channel gave it a track.
        clips.push_back(std::move(clip));
    }
    return clips;
}

} // namespace Engine::Gltf::Parts
