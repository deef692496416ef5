#include "engine/meshes/SkinBending.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/SharedWork.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Drawable.h"
#include "engine/meshes/Mesh.h"
#include "engine/meshes/MeshShaping.h"
#include "engine/meshes/SkinnedMeshRenderer.h"
#include "engine/scene/Frame.h"

#include <algorithm>
#include <list>
#include <memory>
#include <utility>

namespace Engine {

BentSkin::Pose BentSkin::PoseOf(const Asset<Mesh>& mesh, std::span<const Matrix4> skin,
                                std::span<const float> shapeWeights)
{
    const Asset<Mesh>& hull = mesh->OutlineHull();
    return {.mesh = mesh,
            .hull = hull,
            .meshVersion = mesh->Version(),
            .hullVersion = hull ? hull->Version() : 0,
            .skin = {skin.begin(), skin.end()},
            .shapeWeights = {shapeWeights.begin(), shapeWeights.end()}};
}

bool BentSkin::IsOf(const Mesh& mesh, std::span<const Matrix4> skin, std::span<const float> shapeWeights) const
{
    const Mesh* ownHull = mesh.OutlineHull().Get();
    return pose.mesh.Get() == &mesh && pose.meshVersion == mesh.Version() && pose.hull.Get() == ownHull &&
           (!ownHull || pose.hullVersion == ownHull->Version()) && std::ranges::equal(pose.skin, skin) &&
           std::ranges::equal(pose.shapeWeights, shapeWeights);
}

namespace {

// Where parts were made, for SkinBending::TakeMadeParts. Counted by every thread that makes one.
std::atomic<int> madeOnWorkers = 0;
std::atomic<int> madeElsewhere = 0;

void CountMade()
{
    (IsWorkerThread() ? madeOnWorkers : madeElsewhere).fetch_add(1, std::memory_order_relaxed);
}

// The first bone that moves the vertex.
std::optional<std::size_t> FirstBone(const BoneWeight& weights)
{
    for (int slot = 0; slot < BoneWeight::Count; ++slot) {
        if (weights.weight[slot] > 0)
            return static_cast<std::size_t>(weights.index[slot]);
    }
    return std::nullopt;
}

// Each bone's box around the bent vertices that it is the first to move. A triangle's corners then lie in the boxes
// of bones that all share it, which is what the first bones' neighbours (Mesh::FirstBoneNeighbours) tell.
std::vector<std::optional<Bounds>> FirstBoneBoxes(const Mesh& mesh, std::span<const Gl::ShapeVertex> vertices)
{
    std::vector<std::optional<Bounds>> boxes(mesh.BindPoses().size());
    const std::vector<BoneWeight>& weights = mesh.BoneWeights();
    for (std::size_t vertex = 0; vertex < std::min(vertices.size(), weights.size()); ++vertex) {
        const std::optional<std::size_t> bone = FirstBone(weights[vertex]);
        if (!bone || *bone >= boxes.size())
            continue;
        const Vector3& place = vertices[vertex].position;
        if (std::optional<Bounds>& box = boxes[*bone])
            box->Encapsulate(place);
        else
            box = Bounds{place, Vector3(0)};
    }
    return boxes;
}

} // namespace

bool BentSkin::Takes(Part part, bool includesLeft) noexcept
{
    std::atomic<Progress>& progress = parts[static_cast<std::size_t>(part)].progress;
    Progress was = Progress::Waiting;
    if (progress.compare_exchange_strong(was, Progress::Taken))
        return true;
    return includesLeft && was == Progress::Left && progress.compare_exchange_strong(was, Progress::Taken);
}

void BentSkin::Make(Part part) noexcept
{
    if (Takes(part, false))
        MakeTaken(part);
}

void BentSkin::MakeTaken(Part part) noexcept
{
    Made& made = parts[static_cast<std::size_t>(part)];
    const Mesh* bent = part == Part::Surface ? pose.mesh.Get() : BendsHull() ? pose.hull.Get() : nullptr;
    try {
        if (bent) {
            const std::span<const float> weights = part == Part::Surface ? pose.shapeWeights : std::span<const float>();
            made.vertices = BentShapeVertices(*bent, weights, pose.skin);
            made.boneBoxes = FirstBoneBoxes(*bent, made.vertices);
            CountMade();
        }
    } catch (...) {
        // Only memory that runs out stops the bending.
        made.hasFailed = true;
    }
    made.progress = Progress::Made;
    made.progress.notify_all();
}

void BentSkin::Leave(Part part) noexcept
{
    Progress waiting = Progress::Waiting;
    parts[static_cast<std::size_t>(part)].progress.compare_exchange_strong(waiting, Progress::Left);
}

void BentSkin::AwaitMade(Part part) noexcept
{
    if (Takes(part, true))
        MakeTaken(part);
    std::atomic<Progress>& progress = parts[static_cast<std::size_t>(part)].progress;
    for (Progress now = progress; now != Progress::Made; now = progress)
        progress.wait(now);
}

std::optional<std::span<const Gl::ShapeVertex>> BentSkin::Await(Part part)
{
    AwaitMade(part);
    Made& made = parts[static_cast<std::size_t>(part)];
    if (!made.hasFailed) {
        made.isDrawn = true;
        return made.vertices;
    }
    SkinBending::TellOfFailure(pose.mesh->Name());
    return std::nullopt;
}

const std::vector<std::optional<Bounds>>* BentSkin::DrawnBoneBoxes(Part part) const noexcept
{
    const Made& made = parts[static_cast<std::size_t>(part)];
    return made.isDrawn && !made.boneBoxes.empty() ? &made.boneBoxes : nullptr;
}

bool BentSkin::IsLeft(Part part) const noexcept
{
    return parts[static_cast<std::size_t>(part)].progress == Progress::Left;
}

void BentSkin::Settle(Part part) noexcept
{
    Leave(part);
    std::atomic<Progress>& progress = parts[static_cast<std::size_t>(part)].progress;
    for (Progress now = progress; now == Progress::Taken; now = progress)
        progress.wait(now);
}

namespace SkinBending {
namespace {

// One frame's bending: the parts to make, which helpers take in turn until none is left. It is held until every
// helper has ended, since they read its list to the last, though a part that another thread has taken is left alone.
struct Job {
    struct Piece {
        std::shared_ptr<BentSkin> skin;
        BentSkin::Part part = BentSkin::Part::Surface;
    };

    Job() = default;
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;
    // Waits for the helpers before what they use goes.
    ~Job()
    {
        for (int left = *helping; left > 0; left = *helping)
            helping->wait(left);
    }

    // For a helper. Once it has said that it ended it touches nothing of the job, which may then go.
    //
    // The turns are taken as ShareOut's are, but not through it: its caller takes turns too and waits until every
    // worker that joined has ended, where the frame goes on while the helpers bend, and waits only for the parts that
    // its renderers draw (BentSkin::Await) or that a helper is making at its end (Settle). A part that no helper has
    // taken by then is the drawing's, so that the last helpers to wake find nothing left rather than hold the frame.
    void Help() noexcept
    {
        for (std::size_t taken = next++; taken < pieces.size(); taken = next++)
            pieces[taken].skin->Make(pieces[taken].part);
        const std::shared_ptr<std::atomic<int>> count = helping;
        if (count->fetch_sub(1) == 1)
            count->notify_all();
    }

    bool HasEnded() const { return *helping == 0; }

    std::vector<Piece> pieces;
    std::atomic<std::size_t> next = 0;
    // The helpers that have not ended; theirs as well, so that the last one's word outlives the job.
    std::shared_ptr<std::atomic<int>> helping = std::make_shared<std::atomic<int>>(0);
};

struct State {
    State()
    {
        Frame::Join(Frame::Phase::Posed, Start);
        Frame::Join(Frame::Phase::End, Await);
    }

    // Whether a skinned renderer drew since the last start: a frame that draws nothing (one that shows the last
    // frame's picture, a test's step) bends nothing, and the first frame that draws again bends as it draws.
    bool wasDrawn = false;
    // Whether the log has said that a pose could not be bent.
    bool hasToldOfFailure = false;
    // The frame's own, and earlier ones whose helpers have not all ended. Held here, not by the helpers, so that a
    // mesh that its renderer let go of meanwhile is freed on this thread, which holds the device.
    std::list<Job> jobs;
};

PerRun<State> state;

// The parts of the renderer's pose that helpers are to make: those that bend something and are not left to the drawing.
void AddPieces(Job& job, const std::shared_ptr<BentSkin>& skin)
{
    job.pieces.push_back({skin, BentSkin::Part::Surface});
    if (skin->BendsHull() && !skin->IsLeft(BentSkin::Part::Hull))
        job.pieces.push_back({skin, BentSkin::Part::Hull});
}

} // namespace

void Start()
{
    Await();
    State& frame = *state;
    if (!std::exchange(frame.wasDrawn, false))
        return;
    const std::vector<Camera*> cameras = Camera::All();
    Job& job = frame.jobs.emplace_back();
    for (Drawable* drawable : Drawable::All()) {
        if (auto* renderer = dynamic_cast<SkinnedMeshRenderer*>(drawable)) {
            if (const std::shared_ptr<BentSkin> skin = renderer->PoseToBend(cameras))
                AddPieces(job, skin);
        }
    }
    // Each helper is handed over here, where handing one over that then hands over the rest had them start a wake-up
    // later, often after the drawing had reached their parts.
    const std::size_t helpers = std::min(job.pieces.size(), Workers::Count());
    *job.helping = static_cast<int>(helpers);
    Workers::Run([&job] { job.Help(); }, helpers);
}

// Rather than wait for every helper to end, which on a busy processor may not run for a while, the frame waits only
// for the parts that helpers are making, and leaves those that none has taken to the drawing.
void Await()
{
    State* frame = state.IfMade();
    if (!frame)
        return;
    for (Job& job : frame->jobs) {
        for (const Job::Piece& piece : job.pieces)
            piece.skin->Settle(piece.part);
    }
    std::erase_if(frame->jobs, [](const Job& job) { return job.HasEnded(); });
}

void JoinFrames()
{
    *state;
}

void NoteDrawn()
{
    if (State* frame = state.IfMade())
        frame->wasDrawn = true;
}

void TellOfFailure(std::string_view mesh)
{
    if (!std::exchange(state->hasToldOfFailure, true))
        Log::Warning("\"{}\" could not be bent, so it stays as it was last drawn, or unbent; other meshes may too",
                     mesh);
}

MadeParts TakeMadeParts()
{
    return {.onWorkers = madeOnWorkers.exchange(0), .elsewhere = madeElsewhere.exchange(0)};
}

} // namespace SkinBending

} // namespace Engine
