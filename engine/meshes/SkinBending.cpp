#include "engine/meshes/SkinBending.h"

#include "engine/base/PerRun.h"
#include "engine/base/SharedWork.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Drawable.h"
#include "engine/meshes/Mesh.h"
#include "engine/meshes/MeshShaping.h"
#include "engine/meshes/SkinnedMeshRenderer.h"
#include "engine/scene/Frame.h"

#include <algorithm>
#include <chrono>
#include <future>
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
            CountMade();
        }
    } catch (...) {
        made.fault = std::current_exception();
    }
    made.progress = Progress::Made;
    made.progress.notify_all();
}

void BentSkin::MakeAll() noexcept
{
    for (const Part part : {Part::Surface, Part::Hull}) {
        if (Takes(part, true))
            MakeTaken(part);
    }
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

std::span<const Gl::ShapeVertex> BentSkin::Await(Part part)
{
    AwaitMade(part);
    const Made& made = parts[static_cast<std::size_t>(part)];
    if (made.fault)
        std::rethrow_exception(made.fault);
    return made.vertices;
}

void BentSkin::Settle() noexcept
{
    for (const Part part : {Part::Surface, Part::Hull}) {
        Leave(part);
        std::atomic<Progress>& progress = parts[static_cast<std::size_t>(part)].progress;
        for (Progress now = progress; now == Progress::Taken; now = progress)
            progress.wait(now);
    }
}

namespace SkinBending {
namespace {

// One frame's bending, held until its helpers have ended: they read its list to the last, though a part that another
// thread has taken is left alone.
struct Job {
    Job() = default;
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;
    // Waits for the helpers before what they use goes.
    ~Job()
    {
        if (done.valid())
            done.wait();
    }

    std::vector<std::shared_ptr<BentSkin>> skins;
    std::future<void> done;
};

struct State {
    State()
    {
        Frame::Join(Frame::Phase::Layout, Start);
        Frame::Join(Frame::Phase::End, Await);
    }

    // Whether a skinned renderer drew since the last start: a frame that draws nothing (one that shows the last
    // frame's picture, a test's step) bends nothing, and the first frame that draws again bends as it draws.
    bool wasDrawn = false;
    // The frame's own, and earlier ones whose helpers have not all ended. Held here, not by the helpers, so that a
    // mesh that its renderer let go of meanwhile is freed on this thread, which holds the device.
    std::list<Job> jobs;
};

PerRun<State> state;

bool HasEnded(const Job& job)
{
    return !job.done.valid() || job.done.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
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
            if (std::shared_ptr<BentSkin> skin = renderer->PoseToBend(cameras))
                job.skins.push_back(std::move(skin));
        }
    }
    if (job.skins.empty())
        return;
    job.done = StartOnWorker([&skins = job.skins] {
        ShareOut(skins.size() * BentSkin::PartCount, [&](std::size_t piece) {
            skins[piece / BentSkin::PartCount]->Make(static_cast<BentSkin::Part>(piece % BentSkin::PartCount));
        });
    });
}

// Rather than wait for every helper to end, which on a busy processor may not run for a while, the frame waits only
// for the parts that helpers are making, and leaves those that none has taken to the drawing.
void Await()
{
    State* frame = state.IfMade();
    if (!frame)
        return;
    for (Job& job : frame->jobs) {
        for (const std::shared_ptr<BentSkin>& skin : job.skins)
            skin->Settle();
    }
    std::erase_if(frame->jobs, HasEnded);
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

MadeParts TakeMadeParts()
{
    return {.onWorkers = madeOnWorkers.exchange(0), .elsewhere = madeElsewhere.exchange(0)};
}

} // namespace SkinBending

} // namespace Engine
