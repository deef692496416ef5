#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Math.h"
#include "engine/graphics/gl/MeshLayout.h"
#include "engine/meshes/Bounds.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {

class Mesh;

// A skinned renderer's mesh and outline hull as its bones bend them and its blend shapes shape them, made on the
// processor once for each pose, so that the device draws every pass from them without bones. Bent by the device, each
// vertex was bent again in every pass (surface, outline, ground shadow), and a software device does that work on the
// thread that draws, fetching each bone's rows element by element.
//
// Each part is made once, by the first thread that takes it: a thread that waits for a part that no other has taken
// makes it itself, rather than wait for a helper that the processor has not run yet. A part left to the drawing (one
// that is likely not drawn, or that the frame ended before a helper took), or one of a pose that the frame did not
// hand to the helpers, is made only if it is drawn.
class BentSkin {
public:
    // What the vertices are made from; the hull takes no blend shapes.
    struct Pose {
        Asset<Mesh> mesh;
        Asset<Mesh> hull;
        std::uint32_t meshVersion = 0;
        std::uint32_t hullVersion = 0;
        std::vector<Matrix4> skin;
        std::vector<float> shapeWeights;
    };

    // The parts of the work, which share nothing, so that two threads may make them at once.
    enum class Part : std::uint8_t { Surface, Hull };
    static constexpr std::size_t PartCount = 2;

    static Pose PoseOf(const Asset<Mesh>& mesh, std::span<const Matrix4> skin, std::span<const float> shapeWeights);

    explicit BentSkin(Pose pose) : pose(std::move(pose)) {}

    // Whether it is made from that mesh, as it is now, in that pose.
    bool IsOf(const Mesh& mesh, std::span<const Matrix4> skin, std::span<const float> shapeWeights) const;

    // Whether the hull has vertices of its own: the mesh has a hull and bones bend it.
    bool BendsHull() const { return pose.hull && !pose.skin.empty(); }

    // For a helper: makes the part unless another thread has taken it or it is left to the drawing.
    void Make(Part part) noexcept;
    // Leaves the part to the drawing: no helper takes it.
    void Leave(Part part) noexcept;

    // The part's vertices, once made, by this thread if no other has taken it; none where they could not be made (the
    // processor's memory ran out), which the log says once a run.
    std::optional<std::span<const Gl::ShapeVertex>> Await(Part part);
    // Whether the part is left to the drawing and not made yet.
    bool IsLeft(Part part) const noexcept;
    // Once the drawing has taken the part (by Await), the box around its vertices that each bone moves, where the
    // bone is the first that moves the vertex: none for a bone that is no vertex's first. In the mesh's own space, as
    // the vertices. None before, or where the part could not be made.
    const std::vector<std::optional<Bounds>>* DrawnBoneBoxes(Part part) const noexcept;
    // Leaves the part to the drawing if no helper has taken it, or waits while one makes it: once it returns, no
    // helper reads the mesh for it any more.
    void Settle(Part part) noexcept;

private:
    enum class Progress : std::uint8_t { Waiting, Left, Taken, Made };

    struct Made {
        std::vector<Gl::ShapeVertex> vertices;
        std::vector<std::optional<Bounds>> boneBoxes;
        bool hasFailed = false;
        // Set by Await, on the drawing's thread, which alone reads it.
        bool isDrawn = false;
        std::atomic<Progress> progress = Progress::Waiting;
    };

    // Whether this thread takes the part, from those states.
    bool Takes(Part part, bool includesLeft) noexcept;
    void MakeTaken(Part part) noexcept;
    void AwaitMade(Part part) noexcept;

    Pose pose;
    std::array<Made, PartCount> parts;
};

namespace SkinBending {

// Starts, on the processor's other cores, the bending of every skinned renderer that an enabled camera sees and whose
// pose has changed, where skinned renderers drew in the frame before. The frame does this itself once its bones have
// moved (after the late hooks), so that the bending runs while the frame lays out its canvases and begins to draw.
void Start();

// Waits until no thread reads a mesh for what Start began; the frame does this in its End phase, so the routines that
// wait for the frame's end and the world's end of frame run while helpers may still read: they must not change or free
// a mesh that was drawn. A renderer waits for its own vertices only, as the device first draws them; one whose pose
// changed since the start bends itself when it draws.
void Await();

// Has the frame start the bending from now on; a renderer calls it once it is enabled.
void JoinFrames();

// Says that a skinned renderer drew, so that the next frame starts bending (see Start).
void NoteDrawn();

// Says in the log, once a run, that a mesh could not be bent, for BentSkin::Await.
void TellOfFailure(std::string_view mesh);

// How many parts were made since the last call, on the workers and on other threads (the drawing, a test): what the
// benchmarks say of where the bending runs.
struct MadeParts {
    int onWorkers = 0;
    int elsewhere = 0;
};
MadeParts TakeMadeParts();

} // namespace SkinBending

} // namespace Engine
