/*
 * Takes a battle cutscene from loading to the return of units and camera, as the Play and End
 * operations of one sequence step. UpdateFCMD starts ProcPlay or ProcEnd as a task, whose handle
 * GetWaitObject passes on. ProcPlay loads the assets and calls SetUpCutscene, which casts units,
 * camera and event handlers and leaves the timeline at its first frame. The operations share the
 * cutscene info in the source's work area, and its end flag lets End proceed. ProcEnd unloads the
 * assets and registers OnPostCutscenePlayCamera, which restores the kept poses when the presenter
 * calls it.
 */
#include "game/battle/presentation/sequence/cutscene/BattleSeq_Cutscene.h"

#include "engine/animation/Animator.h"
#include "engine/base/Fault.h"
#include "engine/base/Log.h"
#include "engine/base/StableSort.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/sequencer/Cutscene.h"
#include "game/avatar/AvatarRenderConfig.h"
#include "game/avatar/SceneHelpers.h"
#include "game/battle/flow/BattlePresenter.h"
#include "game/battle/handover/BtlPartyCharaDesc.h"
#include "game/battle/presentation/BattleNames.h"
#include "game/battle/presentation/BattleResidentResource.h"
#include "game/battle/presentation/ShowLinks.h"
#include "game/battle/presentation/loading/BattleResourceLoader.h"
#include "game/battle/presentation/sequence/BattleFCMDWork.h"
#include "game/battle/presentation/sequence/BattleSequencePlayer.h"
#include "game/battle/presentation/sequence/cutscene/BattleCutsceneMarker.h"
#include "game/battle/presentation/sequence/cutscene/BattlePlayOneShotVoiceEvent.h"
#include "game/battle/presentation/sequence/steps/BattleSeqFlowSteps.h"
#include "game/battle/presentation/voices/BattleVoicePool.h"
#include "game/battle/skills/BtlSkillNx.h"
#include "game/battle/units/BattlePerformance.h"
#include "game/battle/units/BattleUnit.h"
#include "game/battle/units/BattleUnitAnimStore.h"
#include "game/core/run/Cameras.h"
#include "game/core/run/Hosting.h"
#include "game/resources/bundles/AssetBundleManager.h"
#include "game/resources/bundles/AssetBundleManifestEx.h"
#include "game/resources/sound/SoundDefine.h"
#include "game/resources/sound/SoundManager.h"
#include "game/ui/overlays/Fade.h"
#include "game/ui/overlays/FadeCtrl.h"

#include <algorithm>
#include <limits>

namespace VQX::Battle {
namespace {

using Result = BattleSeq_Base::EUpdateResult;
using EOperation = BattleSeq_Cutscene::EOperation;
using ECutsceneType = BattleSeq_Cutscene::ECutsceneType;
using MarkerType = BattleCutsceneMarker::MarkerType;
using LoadKind = BattleLoadKind;

// The longest that ProcEnd waits for voices still speaking before it goes on to unload their
// sounds.
constexpr float VoiceWaitSeconds = 5;
// The special move's name shows this long once the screen has come back from white.
constexpr float SkillNameSeconds = 1;
constexpr Vector3 CameraFlip{0, 180, 0};
// The cutscene finds the group by this name, so it has to match the name used in the scenes.
const char* const CameraTrackGroup = "Camera Track Group";

bool IsValidUnit(const Ref<BattleObject>& source)
{
    const Ref<BattleUnit> unit = source.As<BattleUnit>();
    return unit && unit->Animator();
}

// Null when the source, its work area or the cutscene info is absent. The work area owns the info;
// callers only borrow it.
BattleFCMDCutsceneInfo* CutInfo(const Ref<BattleObject>& source)
{
    BattleFCMDWork* work = source ? source->FCMDWork() : nullptr;
    return work ? work->cutsceneInfo.get() : nullptr;
}

// Asks the manifest only and loads nothing. Without a manifest every bundle counts as absent.
bool BundleExists(const std::string& bundle)
{
    const Asset<AssetBundles::AssetBundleManifestEx> manifest = AssetBundleManager::AssetBundleManifest();
    return manifest && manifest->GetInfo(bundle) != nullptr;
}

// The code is taken by value so that the suspended coroutine keeps its own copy. Without a loader
// the task ends at once with nothing loaded, which is why ProcPlay looks the scene up again
// afterwards.
Task Load(std::string code, LoadKind kind)
{
    if (BattleResourceLoader* loader = ShowLinks::Registry())
        co_await loader->LoadResourceCoroutineSingle(code, kind, [](BattleLoadElem&) { return 0; });
}

Task Unload(std::string code, LoadKind kind)
{
    if (BattleResourceLoader* loader = ShowLinks::Registry())
        co_await loader->UnloadResourceCoroutineSingle(code, kind);
}

// Inactive objects are included, and results follow root order, so callers that take the front
// element get the first root's component. CollectAnimators has to filter out the inactive ones
// itself.
template <class T>
std::vector<Ref<T>> SceneComponents(const Scene& scene)
{
    std::vector<Ref<T>> found;
    for (const Ref<GameObject>& root : scene.Roots())
        std::ranges::copy(root->GetComponentsInChildren<T>(Inactive::Include), std::back_inserter(found));
    return found;
}

// Each root is finished before the next: its own name is tested, then what lies below it. A deep
// match under the first root therefore wins over a second root of the same name.
Ref<GameObject> FindInScene(const Scene& scene, std::string_view name)
{
    for (const Ref<GameObject>& root : scene.Roots()) {
        if (root->Name() == name)
            return root;
        if (const Ref<GameObject> found = root->FindDeep(name, Inactive::Include))
            return found;
    }
    return nullptr;
}

std::vector<Ref<BattleCutsceneMarker>> MarkersOf(const std::vector<Ref<BattleCutsceneMarker>>& all, MarkerType type)
{
    std::vector<Ref<BattleCutsceneMarker>> markers;
    std::ranges::copy_if(all, std::back_inserter(markers), [type](const auto& m) { return m->markerType == type; });
    return markers;
}

// Null when the scene has no marker of that type. With several, the first in scene order counts,
// whatever its number.
Ref<Transform> FirstTransform(const std::vector<Ref<BattleCutsceneMarker>>& all, MarkerType type)
{
    const auto markers = MarkersOf(all, type);
    return markers.empty() ? nullptr : markers.front()->GetGameObject()->GetTransform();
}

void DestroyChildren(const Ref<BattleCutsceneMarker>& marker)
{
    // The list is a local copy, so destroying the objects does not disturb the loop.
    const std::vector<Ref<GameObject>> children = marker->GetGameObject()->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        (*child)->DestroyNow();
}

// Zeroing the local pose puts the unit exactly on the base. PlaceTargets adds its formation offset
// after this call, since an offset set earlier would be wiped out here.
void PlaceUnder(BattleUnit& unit, const Ref<Transform>& base)
{
    const Ref<Transform> transform = unit.GetTransform();
    transform->SetLocalPosition(Vector3(0));
    transform->SetLocalRotation(NoRotation);
    unit.GetGameObject()->SetParent(base->GetGameObject(), Engine::Placement::Local);
    unit.SetDispChara(true);
}

// The actor is the animator's object, not the unit's own. If the group holds one actor, the first
// target replaces it through SetActor and a second target then joins through AddActor; if it holds
// two or more, even the first target is added.
void AddTrackActor(Cutscene& cutscene, const BattleCutsceneMarker& group, BattleUnit& unit, bool isFirst)
{
    if (group.track.empty() || !unit.Animator())
        return;
    const Ref<GameObject> actor = unit.Animator()->GetGameObject();
    // A group with one actor takes the first target only; one with many takes every target once.
    if (cutscene.Actors(group.track).size() > 1 || !isFirst)
        cutscene.AddActor(group.track, actor);
    else
        cutscene.SetActor(group.track, actor);
}

// The fade colour's alpha, set directly so that it follows the cutscene's running time.
void SetFadeAlpha(Color color, float alpha, int pattern)
{
    // Only the colour's red, green and blue are used; the alpha argument takes the place of its
    // own alpha.
    if (const Ref<FadeCtrl> fade = GameManager::Fade()) {
        fade->SetFadeColor({color.r, color.g, color.b, alpha});
        fade->SetMaskPattern(pattern);
        fade->UpdateFadeParam();
    }
}

// Draws the opening fade from the cutscene's running time, with full colour at time 0. For 15
// frames the fade lasts 0.5 s, so at 0.25 s r is 0.5 and so is the alpha. Without time parameters
// there is neither a fade nor a skill name.
Task ProcStartFadeIn(std::shared_ptr<BattleFCMDWork> work, ECutsceneType type, std::string skillName,
                     bool isShowSkillName)
{
    const std::optional<BattleTimeParam> times = ShowLinks::Times();
    if (!times)
        co_return;
    const BattleTimeParam::CUTSCENE& param = times->cutscene;
    const bool isOhgi = type == ECutsceneType::Ohgi;
    const int frames = isOhgi ? param.OhgiStartFadeInFrame : param.EntStartFadeInFrame;
    const int pattern = isOhgi ? param.OhgiStartFadeInPatternIndex : param.EntStartFadeInPatternIndex;
    const Color color = isOhgi ? Color::White() : Color::Black();
    // A fade already running would write to the same overlay, so this one waits for it to finish.
    while (GameManager::IsFadeRunning())
        co_await NextFrame();
    // StartFades starts this task only for a positive frame count, so the division by seconds
    // below has a nonzero divisor.
    const float seconds = static_cast<float>(frames) / BattleSequencePlayer::FramesPerSecond;
    for (float r = 0; r < 1;) {
        // Read anew each frame, because the info or its timeline can go away while the task
        // sleeps. The running time then counts as the full fade length: r becomes 1, the alpha 0,
        // and the loop ends with a clear screen.
        const BattleFCMDCutsceneInfo* cut = work->cutsceneInfo.get();
        const float running = cut && cut->cutscene ? cut->cutscene->RunningTime() : seconds;
        r = running / seconds;
        SetFadeAlpha(color, 1 - std::max(r, 0.0f), pattern);
        co_await NextFrame();
    }
    BattlePresenter* presenter = ShowLinks::Presenter();
    if (isOhgi && isShowSkillName && presenter)
        presenter->ShowProduction(
            {.kind = EHudProduction::SkillName, .skillName = std::move(skillName), .seconds = SkillNameSeconds});
}

// Draws the closing fade, measured back from the timeline's end. With a duration of 4 s and 15
// frames it begins at 3.5 s, and at 3.75 s r is (3.75 - 3.5) / 0.5 = 0.5. It goes to white for an
// entry too, although an entry opens from black.
Task ProcEndFadeOut(std::shared_ptr<BattleFCMDWork> work, ECutsceneType type)
{
    const std::optional<BattleTimeParam> times = ShowLinks::Times();
    if (!times)
        co_return;
    const BattleTimeParam::CUTSCENE& param = times->cutscene;
    const bool isOhgi = type == ECutsceneType::Ohgi;
    const int frames = isOhgi ? param.OhgiEndFadeOutFrame : param.EntEndFadeOutFrame;
    const int pattern = isOhgi ? param.OhgiEndFadeOutPatternIndex : param.EntEndFadeOutPatternIndex;
    const float seconds = static_cast<float>(frames) / BattleSequencePlayer::FramesPerSecond;
    for (float r = 0; r < 1;) {
        const BattleFCMDCutsceneInfo* cut = work->cutsceneInfo.get();
        // A cutscene that is gone or has finished goes straight to full white, so the loop cannot
        // wait for a running time that no longer advances.
        if (!cut || !cut->cutscene || cut->isCutsceneEnd) {
            r = 1;
        } else {
            r = (cut->cutscene->RunningTime() - (cut->cutscene->Duration() - seconds)) / seconds;
            // Before its window begins the task leaves the overlay alone, since ProcStartFadeIn
            // may be drawing the opening fade on it at the same time.
            if (r < 0) {
                co_await NextFrame();
                continue;
            }
        }
        SetFadeAlpha(Color::White(), std::clamp(r, 0.0f, 1.0f), pattern);
        co_await NextFrame();
    }
}

// The camera the cutscene films with, as the battle's presenter hands it: a special move's own camera when its scene
// has one, else the battle's main camera, which takes the children of the scene's camera instance and hangs under the
// camera animation.
Ref<Camera> _ReplaceCamera(ECutsceneType type, const Ref<Transform>& cameraAnimTr,
                           const Ref<Transform>& cameraInstanceTr)
{
    const Ref<Camera> own = cameraInstanceTr ? cameraInstanceTr->GetGameObject()->GetComponent<Camera>() : nullptr;
    const CutsceneFilming filming{
        .own = type == ECutsceneType::Ohgi ? own : nullptr, .under = cameraAnimTr, .instance = cameraInstanceTr};
    BattlePresenter* stage = ShowLinks::Presenter();
    // Without a presenter only a special move can have a camera here, and the result may be null,
    // so SetUpFilming tests it.
    return stage ? stage->FilmCutscene(filming) : filming.own;
}

// The last shot keeps filming to the cutscene's end: a shot camera that has gone inactive comes back.
void OnShotEnds(const Ref<Cutscene>& cutscene, const Ref<Camera>& shotCamera)
{
    if (!cutscene || !shotCamera)
        return;
    // The added amount is the smallest positive float, so at ordinary times this simply asks
    // whether the running time has reached the duration. A shot that ends earlier leaves the
    // camera as it is.
    if (cutscene->RunningTime() + std::numeric_limits<float>::denorm_min() >= cutscene->Duration() &&
        !shotCamera->GetGameObject()->IsActiveInHierarchy())
        shotCamera->GetGameObject()->SetActive(true);
}

// A cutscene's animator trigger plays its state on the sequence clock, through a track of the work its source plays in.
bool OnCutsceneAnimatorEvent(const TimelineItem& item, GameObject& actor, const Ref<BattleObject>& source,
                             const std::weak_ptr<BattleFCMDWork>& playsIn)
{
    // An actor without an animator yields true with nothing played. Outside a battle, without a
    // source or once the work area is gone, the result is false.
    const Ref<Animator> animator = actor.GetComponent<Animator>();
    if (!animator)
        return true;
    const std::shared_ptr<BattleFCMDWork> shared = playsIn.lock();
    if (!ShowLinks::InBattle() || !source || !shared)
        return false;
    BattleFCMDWork& work = *shared;
    BattleFCMDAnimInfo* track = work.NewFCMDAnimInfo(animator);
    // Tracks that CollectAnimators prepared already know their unit or camera. Other tracks take
    // the unit from the actor's parent, because a unit's animator can sit on a child object.
    if (!track->camera && !track->unit) {
        if (const Ref<GameObject> parent = actor.Parent())
            track->unit = parent->GetComponent<BattleUnit>();
    }
    const BattleFCMDCutsceneInfo* cut = work.cutsceneInfo.get();
    // The track gets both the trigger's start and the present time: a trigger at 2.0 s met at 2.1
    // s passes both numbers. Without a timeline the two are equal, so there is no lag.
    const float running = cut && cut->cutscene ? cut->cutscene->RunningTime() : item.start;
    track->PlayAnimOuter(BattleDefine::StringToHash(item.name), item.start, running);
    return true;
}

// The target is white with zero alpha, so the white that covers the screen clears instead of
// turning into another colour.
Task ProcEndFadeIn(int frames, int pattern)
{
    co_await GameManager::FadeStart(static_cast<float>(frames) / BattleSequencePlayer::FramesPerSecond, {1, 1, 1, 0},
                                    pattern);
}

} // namespace

ENGINE_KIND(BattleSeq_Base, BattleSeq_Cutscene, "Cutscene");

ENUM_NAMES(BattleSeq_Cutscene::EOperation, Play, End)
ENUM_NAMES(BattleSeq_Cutscene::ECutsceneType, Ohgi, Entry, Victory, Jingi, Leader)

bool BattleSeq_Cutscene::IsEndCutscene(const Ref<BattleObject>& source)
{
    // A cutscene that was never set up counts as ended as well, so that the End operation does not
    // wait for it forever.
    const BattleFCMDCutsceneInfo* cut = CutInfo(source);
    return !cut || !cut->cutscene || cut->isCutsceneEnd;
}

// True only when the scene and the motion both have names and bundles in the manifest. Sound is
// optional: without a sound id its names stay empty and the loaders pass over it. ProcPlay and
// ProcEnd each call this and depend on equal answers, since End unloads by name what Play loaded.
bool BattleSeq_Cutscene::GetCutName(const Ref<BattleObject>& source, CutNames& names) const
{
    names = {};
    const Ref<BattleUnit> unit = source.As<BattleUnit>();
    if (!unit)
        return false;
    std::string motionId, soundId;
    using EMotion = BtlPartyCharaDesc::EMotionType;
    using ESound = BtlPartyCharaDesc::ESoundType;
    // Entry and Victory take their ids from the unit's own data; the other types take the skill's
    // ids from the work area. If that data or work is absent, the ids stay empty.
    switch (cutType) {
    case ECutsceneType::Entry:
    case ECutsceneType::Victory:
        if (unit->DataPtr()) {
            const bool isEntry = cutType == ECutsceneType::Entry;
            motionId = unit->Data().GetMotionID(isEntry ? EMotion::Entry : EMotion::Victory);
            soundId = unit->Data().GetSoundID(isEntry ? ESound::Entry : ESound::Victory);
        }
        break;
    default:
        if (const BattleFCMDWork* work = unit->FCMDWork()) {
            motionId = work->skillMotionMasterId;
            soundId = work->skillSoundMasterId;
        }
        break;
    }
    // Both names are built before either result is tested, so names may be partly filled even when
    // the function returns false.
    const bool hasScene = BattleDefine::CreateCutsceneBundle(motionId, names.sceneBundle, names.sceneAsset);
    const bool hasMotion = BattleDefine::CreateMotionBundle(motionId, names.motionBundle, names.motionAsset);
    if (!soundId.empty()) {
        names.soundAsset = soundId;
        names.soundBundle = SoundDefine::CreateBundleName(soundId);
    }
    return hasScene && hasMotion && BundleExists(names.sceneBundle) && BundleExists(names.motionBundle);
}

Result BattleSeq_Cutscene::UpdateFCMD(Ref<BattleObject> source, float curTime)
{
    // Under performance skip, special moves and entries pass over Play and End alike and leave the
    // frame clock alone. Victory, Jingi and Leader cutscenes play regardless.
    const bool isSkippable = cutType == ECutsceneType::Ohgi || cutType == ECutsceneType::Entry;
    if (isSkippable && ShowLinks::IsPerfSkip())
        return Result::Ok;
    switch (cutOperation) {
    case EOperation::Play:
        // For a source that is no unit or has no animator no task starts. The result is the same,
        // but GetWaitObject then has no handle to give.
        if (IsValidUnit(source))
            waitObject = source->Start(ProcPlay(source));
        return Result::AsynPlay;
    case EOperation::End:
        if (IsValidUnit(source)) {
            // ProcEnd starts only after the end flag is set or when there is no timeline. Until
            // then the step returns before touching the frame clock.
            if (!IsEndCutscene(source))
                return Result::Retry;
            waitObject = source->Start(ProcEnd(source));
        }
        // Reached for an invalid source too, so the clock is reset even when no cutscene was there
        // to end.
        BattleSeq_ResetFrame::Process(source, curTime);
        return Result::ResetCurFrame;
    }
    return Result::Ok;
}

bool BattleSeq_Cutscene::GetWaitObject(Ref<BattleObject>, TaskHandle& obj)
{
    // The exchange empties the member, so each started task is handed out once and a second call
    // returns false.
    obj = std::exchange(waitObject, {});
    return static_cast<bool>(obj);
}

void BattleSeq_Cutscene::ListFields(Fields& fields)
{
    BattleSeq_Base::ListFields(fields);
    FIELDS(fields, cutOperation, cutType);
}

// Nothing is restored here. The presenter receives the shared work area, the filming camera (null
// if there was none) and the callback that does the restoring.
void BattleSeq_Cutscene::RegisterCutceneInfo(const std::shared_ptr<BattleFCMDWork>& work)
{
    const BattleFCMDCutsceneInfo* cut = work->cutsceneInfo.get();
    if (BattlePresenter* stage = ShowLinks::Presenter())
        stage->HoldCameraForCutscene(work, cut ? cut->cutsceneCamera : nullptr, &OnPostCutscenePlayCamera);
}

// Called from the timeline's Finished event. It only raises the flag; the End operation sees it at
// its next update and does the clean-up.
void BattleSeq_Cutscene::OnCutsceneEnds(BattleFCMDWork& work)
{
    if (BattleFCMDCutsceneInfo* cut = work.cutsceneInfo.get())
        cut->isCutsceneEnd = true;
}

// Places the targets at the scene's bases: around one base in their formation, or one to a base.
static void PlaceTargets(Cutscene& cutscene, const std::vector<Ref<BattleCutsceneMarker>>& markers,
                         const std::vector<Ref<BattleUnit>>& targets, bool isDisablePartyTargetCut)
{
    std::vector<Ref<BattleCutsceneMarker>> bases = MarkersOf(markers, MarkerType::TargetModelBase);
    // Targets are matched to bases by rising number, not by scene order. With bases numbered 2, 0
    // and 1 and two targets, the targets stand at 0 and 1 and base 2 stays empty. Equal numbers
    // keep their scene order.
    StableSort(bases, [](const auto& a, const auto& b) { return a->no - b->no; });
    const std::vector<Ref<BattleCutsceneMarker>> groups = MarkersOf(markers, MarkerType::TargetTrackGroup);
    // A base and its track group belong together when their numbers are equal. A base without a
    // group still holds its unit, but no track acts it out.
    const auto groupOf = [&groups](int no) {
        const auto found = std::ranges::find_if(groups, [no](const auto& g) { return g->no == no; });
        return found == groups.end() ? nullptr : *found;
    };
    // A scene without target bases shows no targets, so all of them are hidden.
    if (bases.empty()) {
        for (const Ref<BattleUnit>& target : targets)
            target->SetDispChara(false);
        return;
    }
    // The formation needs a battle, a single base, at least two targets and a scene that allows
    // it. Otherwise a single base takes the first target and the loop below hides the rest.
    if (!isDisablePartyTargetCut && bases.size() == 1 && targets.size() >= 2 && ShowLinks::InBattle()) {
        const Ref<Transform> base = bases.front()->GetGameObject()->GetTransform();
        const Ref<BattleCutsceneMarker> group = groupOf(bases.front()->no);
        for (std::size_t i = 0; i < targets.size(); ++i) {
            BattleUnit& unit = *targets[i];
            const int team = unit.Team();
            // The unit's distance from its team's centre, turned back by the team's base rotation
            // so that the scene's base can supply the direction. For a team turned 180 degrees
            // about y, a unit 2 to the right of the centre at (2, 0, 0) gets the offset (-2, 0,
            // 0).
            const Vector3 offset =
                glm::inverse(unit.GetBaseRotYQuaternion(team)) *
                (unit.GetPlacementPos(team, unit.Slot(), unit.Line(), true) - ShowLinks::PlaceOf(team)->center);
            PlaceUnder(unit, base);
            unit.GetTransform()->SetLocalPosition(unit.GetTransform()->LocalPosition() + offset);
            if (group)
                AddTrackActor(cutscene, *group, unit, i == 0);
        }
        return;
    }
    for (std::size_t i = 0; i < targets.size(); ++i) {
        BattleUnit& unit = *targets[i];
        // With three targets and two bases, the third target has nowhere to stand and is hidden.
        if (i >= bases.size()) {
            unit.SetDispChara(false);
            continue;
        }
        PlaceUnder(unit, bases[i]->GetGameObject()->GetTransform());
        // Each target is passed as the first, so a lone actor already in its group is replaced
        // rather than joined.
        if (const Ref<BattleCutsceneMarker> group = groupOf(bases[i]->no))
            AddTrackActor(cutscene, *group, unit, true);
    }
}

namespace {

// The targets the cutscene shows: the performance's main targets, the source taken out of that list itself.
std::vector<Ref<BattleUnit>> TakeTargets(const Ref<BattleObject>& source)
{
    std::vector<Ref<BattleUnit>> targets;
    if (const std::shared_ptr<BattlePerformance>& perf = source->PerfReq()) {
        std::erase(perf->mainTargets, source);
        for (const Ref<BattleObject>& target : perf->mainTargets) {
            // Targets that are not units are left out, since the placing code needs a unit's
            // transform and animator.
            if (const Ref<BattleUnit> targetUnit = target.As<BattleUnit>())
                targets.push_back(targetUnit);
        }
    }
    return targets;
}

// Each character's world pose, the source's first, for the restore after the cutscene.
void KeepCharacters(BattleFCMDCutsceneInfo& cut, const Ref<BattleUnit>& unit,
                    const std::vector<Ref<BattleUnit>>& targets)
{
    // World poses are kept because the units change parents during the cutscene. The source must
    // come first: SetUpCutscene takes the front entry as the pose where the scene is put.
    const auto keep = [&cut](const Ref<BattleUnit>& who) {
        const Ref<Transform> transform = who->GetTransform();
        cut.charaList.push_back({who, nullptr, transform->Position(), transform->Rotation()});
    };
    keep(unit);
    for (const Ref<BattleUnit>& target : targets)
        keep(target);
}

// The motion, its sound effects and its voice, each awaited in turn.
Task LoadMotionAndSounds(BattleSeq_Cutscene::CutNames names)
{
    co_await Load(names.motionAsset, LoadKind::Motion);
    // The effects share the motion's name behind a prefix: a motion "M1" brings the sound "SE_M1".
    if (!names.motionAsset.empty())
        co_await Load("SE_" + names.motionAsset, LoadKind::Sound);
    if (!names.soundAsset.empty())
        co_await Load(names.soundAsset, LoadKind::Sound);
}

// Uses the same names and conditions as LoadMotionAndSounds, so an asset added to one belongs in
// the other as well.
Task UnloadMotionAndSounds(BattleSeq_Cutscene::CutNames names)
{
    co_await Unload(names.motionAsset, LoadKind::Motion);
    if (!names.motionAsset.empty())
        co_await Unload("SE_" + names.motionAsset, LoadKind::Sound);
    if (!names.soundAsset.empty())
        co_await Unload(names.soundAsset, LoadKind::Sound);
}

void SetUpAnimStore(BattleUnit& unit, BattleFCMDWork& work, BattleFCMDCutsceneInfo& cut, const std::string& motion)
{
    // The work area's list holds the store beside the cutscene info. A motion that yields no store
    // adds nothing to the list, and the later steps test for null.
    cut.ohgiAnimStore = unit.SetupAnimCtrl(motion, true);
    if (cut.ohgiAnimStore)
        work.loadedAnimStore.push_back(cut.ohgiAnimStore);
}

// A special move plays in its own scene, with the stage and the resident HUD out of the way.
void SwitchToCutsceneScene(const Ref<Scene>& scene)
{
    // OnPostCutscenePlayCamera reverses these changes: it shows the background, lets the resident
    // HUD return and activates the background scene.
    BattlePresenter* presenter = ShowLinks::Presenter();
    if (presenter)
        presenter->ShowBackground(false);
    Scenes::SetActive(scene);
    if (presenter)
        presenter->SetDispOffResident(true, false);
}

// The editor's preview goes; a cutscene other than a special move plays where its source stood.
void PrepareSceneRoots(const Scene& scene, ECutsceneType type, const BattleFCMDCutsceneCharaInfo& source)
{
    if (const Ref<GameObject> preview = FindInScene(scene, "Preview"))
        preview->SetActive(false);
    if (type == ECutsceneType::Ohgi)
        return;
    if (const Ref<GameObject> root = FindInScene(scene, "root")) {
        // The kept pose is applied to the scene's root, so bases and cameras below it move along
        // and keep their layout around the source.
        root->GetTransform()->SetPosition(source.bakPosition);
        root->GetTransform()->SetRotation(source.bakRotation);
    }
}

// The scene's own models at the bases make way for the battle's units.
void ClearModelBases(const std::vector<Ref<BattleCutsceneMarker>>& markers)
{
    // This has to run before the units are placed: they become children of the same bases and
    // would otherwise be destroyed with the scene's models.
    for (const Ref<BattleCutsceneMarker>& marker : markers) {
        if (marker->markerType == MarkerType::SourceModelBase || marker->markerType == MarkerType::TargetModelBase)
            DestroyChildren(marker);
    }
}

Ref<Animator> CameraAnimatorOf(const Ref<Transform>& cameraAnim)
{
    return cameraAnim ? cameraAnim->GetGameObject()->GetComponent<Animator>() : nullptr;
}

// The filming camera sits at the camera animation's origin, turned round, and is the camera track group's actor.
void SetUpFilming(Cutscene& cutscene, const Ref<Camera>& filming, const Ref<Transform>& cameraAnim)
{
    // Without a camera the track group keeps the actor it has in the scene.
    if (!filming)
        return;
    filming->GetGameObject()->GetTransform()->SetLocalPosition(Vector3(0));
    filming->GetGameObject()->GetTransform()->SetLocalEulerAngles(CameraFlip);
    GameManager::ApplyAspectRatio(filming);
    if (cameraAnim) {
        if (const Ref<ScaleFovCamera> converter = cameraAnim->GetGameObject()->GetComponent<ScaleFovCamera>())
            converter->ResetCamera(filming);
    }
    cutscene.SetActor(CameraTrackGroup, filming->GetGameObject());
}

// The animators that run on the sequence clock: the scene's active ones, the source's and the camera's; the source and
// the camera get their sequence tracks.
void CollectAnimators(const Scene& scene, BattleFCMDWork& work, BattleFCMDCutsceneInfo& cut,
                      const Ref<BattleUnit>& unit, const Ref<Animator>& cameraAnimator)
{
    cut.cutsceneAnimatorList = SceneComponents<Animator>(scene);
    // SceneComponents also returns inactive objects, so those animators are dropped here.
    std::erase_if(cut.cutsceneAnimatorList, [](const Ref<Animator>& a) { return !a->IsActiveAndEnabled(); });
    for (const Ref<Animator>& animator : {unit->Animator(), cameraAnimator}) {
        // The camera's animator is usually in the scene's list already, and the search keeps it
        // from being entered twice. ProcEnd later sets the speed of every animator in this list
        // back to 1.
        if (animator && std::ranges::find(cut.cutsceneAnimatorList, animator) == cut.cutsceneAnimatorList.end())
            cut.cutsceneAnimatorList.push_back(animator);
    }
    if (BattleFCMDAnimInfo* track = work.NewFCMDAnimInfo(unit->Animator()))
        track->unit = unit;
    if (BattleFCMDAnimInfo* track = work.NewFCMDAnimInfo(cameraAnimator))
        track->camera = cut.cutsceneCamera;
}

void BindCutsceneEvents(const Scene& scene, const Ref<Cutscene>& cutscene, const Ref<BattleObject>& source,
                        const Ref<Camera>& filming)
{
    // A voice item is the scene's own line, such as a warden's cry in her special move, which no voice kind of the
    // pool stands for; the lines that the pool chooses are the scene's voice events.
    cutscene->SetVoiceHandler([](const TimelineItem& item, GameObject&) {
        PlayVoiceCue(item.text, item.name, SoundManager::CH_VOICE);
        return true;
    });
    // Inactive voice events get their source too, so one that is activated later can still speak.
    for (const Ref<BattlePlayOneShotVoiceEvent>& voice : SceneComponents<BattlePlayOneShotVoiceEvent>(scene))
        voice->source = source;
    // The handler holds the work area weakly, so it does not keep the area alive after its owner
    // lets it go; the event function locks it for each trigger.
    cutscene->SetTriggerHandler([source, playsIn = std::weak_ptr(BattleSequencePlayer::SharedWork(*source))](
                                    const TimelineItem& item, GameObject& actor) {
        return OnCutsceneAnimatorEvent(item, actor, source, playsIn);
    });
    cutscene->ShotEnded().Subscribe([cutscene, filming](int) { OnShotEnds(cutscene, filming); });
}

// Every shot films with the cutscene's camera and lasts to the cutscene's end; the cutscene plays once, by hand.
void FilmEveryShot(Cutscene& cutscene, const std::vector<Ref<BattleCutsceneMarker>>& markers,
                   const Ref<Camera>& filming)
{
    for (const Ref<BattleCutsceneMarker>& shots : MarkersOf(markers, MarkerType::ShotTrack)) {
        if (shots->track.empty())
            continue;
        cutscene.SetShotCamera(shots->track, filming);
        for (int i = 0; i < cutscene.ItemCount(shots->track); ++i) {
            TimelineItem* shot = cutscene.EditItem(shots->track, i);
            // In a cutscene of 5 s, a shot that starts at 1 s and lasts 2 s ends at 3 s, so its
            // duration becomes 4 s. Shots that already reach the end keep theirs.
            if (shot->End() < cutscene.Duration())
                shot->duration = cutscene.Duration() - shot->start;
            shot->revert = false;
        }
    }
    cutscene.SetLooping(false);
    cutscene.SetManualUpdate(true);
    cutscene.Stop();
}

// The source stands at the source base, plays the motion's unit controller and acts in every source track group.
void PlaceSource(Cutscene& cutscene, const std::vector<Ref<BattleCutsceneMarker>>& markers, BattleUnit& unit,
                 const Ref<Transform>& sourceBase, const std::shared_ptr<BattleUnitAnimStore>& animStore)
{
    // Parent and controller are set once, at the first group that names a track, while every such
    // group gets the source as its actor. The animator is used untested here because UpdateFCMD
    // starts the task only for units that have one.
    bool isFirstSource = true;
    for (const Ref<BattleCutsceneMarker>& group : MarkersOf(markers, MarkerType::SourceTrackGroup)) {
        if (group->track.empty())
            continue;
        if (isFirstSource && sourceBase) {
            unit.GetGameObject()->SetParent(sourceBase->GetGameObject(), Engine::Placement::Local);
            if (animStore)
                unit.Animator()->SetController(animStore->UnitAnimCtrl());
            isFirstSource = false;
        }
        cutscene.SetActor(group->track, unit.Animator()->GetGameObject());
    }
    // Cleared after the change of parent, so that the source stands exactly at the base's origin.
    unit.GetTransform()->SetLocalPosition(Vector3(0));
    unit.GetTransform()->SetLocalRotation(NoRotation);
    unit.SetDispChara(true);
}

// The scene's render configuration, when it has one, on every character shown.
void ApplySceneRenderConfig(const Scene& scene, const std::vector<BattleFCMDCutsceneCharaInfo>& charaList)
{
    const std::vector<Ref<AvatarRenderConfig>> configs = SceneComponents<AvatarRenderConfig>(scene);
    if (configs.empty())
        return;
    for (const BattleFCMDCutsceneCharaInfo& chara : charaList) {
        // Hidden units are passed over, so this must follow PlaceSource and PlaceTargets, which
        // decide who is shown. The materials are cloned before the configuration is applied to
        // them, and LoadRenderMaterial is called when the cutscene is over.
        if (chara.unit && chara.unit->IsDisp()) {
            chara.unit->CloneRenderMaterial();
            chara.unit->ApplyRenderConfig(configs.front().Get());
        }
    }
}

// The cutscene stands at its first frame, and tells the work it plays in when it has finished.
void CueAtStart(Cutscene& cutscene, const std::shared_ptr<BattleFCMDWork>& work)
{
    // The subscription holds the work area weakly; if the area is gone by the time the timeline
    // finishes, there is no flag left to set.
    cutscene.Finished().Subscribe([playsIn = std::weak_ptr(work)] {
        if (const std::shared_ptr<BattleFCMDWork> shared = playsIn.lock())
            BattleSeq_Cutscene::OnCutsceneEnds(*shared);
    });
    // FilmEveryShot has put the timeline under manual update, so setting the time alone would not
    // pose the actors; Evaluate does that.
    cutscene.SetRunningTime(0);
    cutscene.Evaluate();
}

// A special move and an entry come in from a fade and go out to white, each over its own frames.
void StartFades(BattleObject& source, const BattleFCMDWork& work, ECutsceneType type)
{
    const std::shared_ptr<BattleFCMDWork> shared = BattleSequencePlayer::SharedWork(source);
    const BattleTimeParam::CUTSCENE param = ShowLinks::Times().value_or(BattleTimeParam{}).cutscene;
    const bool isOhgi = type == ECutsceneType::Ohgi;
    const int startFrames = isOhgi ? param.OhgiStartFadeInFrame : param.EntStartFadeInFrame;
    const int endFrames = isOhgi ? param.OhgiEndFadeOutFrame : param.EntEndFadeOutFrame;
    const bool isFaded = isOhgi || type == ECutsceneType::Entry;
    // The test for a positive frame count also protects the fade tasks, which divide by the length
    // that comes from it.
    if (shared && isFaded && startFrames > 0) {
        const std::shared_ptr<BtlSkillNx> skill = source.PerfReq() ? source.PerfReq()->Skill : nullptr;
        // The name is held back only for skills of the type OhgiEn; a source without a skill
        // counts as showing it.
        const bool showName = !skill || skill->SkillType() != EBtlSkillType::OhgiEn;
        // The fades run beside the sequence step, so they take a share of the work area and their
        // own copy of the name instead of borrowing either.
        ShowLinks::Start(ProcStartFadeIn(shared, type, work.SkillName(), showName));
    }
    if (shared && isFaded && endFrames > 0)
        ShowLinks::Start(ProcEndFadeOut(shared, type));
}

} // namespace

Task BattleSeq_Cutscene::ProcPlay(Ref<BattleObject> source)
{
    CutNames names;
    if (!GetCutName(source, names))
        co_return;
    // A fade still running is left to finish before the cutscene touches anything. The unit and
    // its work area are looked up only after this wait.
    while (GameManager::IsFadeRunning())
        co_await NextFrame();
    const Ref<BattleUnit> unit = source.As<BattleUnit>();
    BattleFCMDWork* work = source->FCMDWork();
    BattleFCMDCutsceneInfo* cut = work ? work->cutsceneInfo.get() : nullptr;
    if (!ShowLinks::InBattle() || !unit || !cut)
        co_return;

    const std::vector<Ref<BattleUnit>> targets = TakeTargets(source);
    // The poses have to be recorded before SetUpCutscene moves anyone, as nothing else remembers
    // where the units stood.
    KeepCharacters(*cut, unit, targets);
    cut->cutName = names.motionAsset;
    cut->cutsceneScene = Scenes::Find(names.sceneAsset);
    // Cleared so that the timeline and camera of an earlier cutscene are not taken for this one's
    // while the assets load.
    cut->cutscene = nullptr;
    cut->cutsceneCamera = nullptr;
    co_await GameManager::UnloadUnusedAssets();

    // The motion set is built even when the scene is still loaded from before.
    co_await LoadMotionAndSounds(names);
    // The unit may have been destroyed during the waits, so it is tested again before use.
    if (!unit)
        co_return;
    SetUpAnimStore(*unit, *work, *cut, names.motionAsset);
    // A scene still loaded is used as it is; otherwise it is loaded and searched for again, since
    // Load does not report success.
    if (!cut->cutsceneScene) {
        co_await Load(names.sceneAsset, LoadKind::SceneFromBundle);
        cut->cutsceneScene = Scenes::Find(names.sceneAsset);
    }
    if (!cut->cutsceneScene || !unit) {
        Log::Info("no scene:{0}", names.sceneAsset);
        // Raising the flag lets the End operation go on, although no timeline will ever finish.
        cut->isCutsceneEnd = true;
        co_return;
    }
    SetUpCutscene(source, unit, *work, *cut, targets, names.sceneAsset);
}

// Everything from the loaded scene to its first frame, in one frame.
void BattleSeq_Cutscene::SetUpCutscene(const Ref<BattleObject>& source, const Ref<BattleUnit>& unit,
                                       BattleFCMDWork& work, BattleFCMDCutsceneInfo& cut,
                                       const std::vector<Ref<BattleUnit>>& targets, const std::string& sceneAsset)
{
    Scene& scene = *cut.cutsceneScene;
    cut.isVictory = cutType == ECutsceneType::Victory;
    if (cutType == ECutsceneType::Ohgi)
        SwitchToCutsceneScene(cut.cutsceneScene);
    // The units are hidden as a group first; PlaceSource and PlaceTargets then show those that
    // have a part.
    ShowLinks::ShowUnits(false, -1);

    const std::vector<Ref<BattleCutsceneMarker>> markers = SceneComponents<BattleCutsceneMarker>(scene);
    const std::vector<Ref<BattleCutsceneCtrl>> controls = SceneComponents<BattleCutsceneCtrl>(scene);
    const Ref<BattleCutsceneCtrl> control = controls.empty() ? nullptr : controls.front();
    PrepareSceneRoots(scene, cutType, cut.charaList.front());
    const std::vector<Ref<Cutscene>> cutscenes = SceneComponents<Cutscene>(scene);
    // Leaving here keeps the timeline null, which IsEndCutscene treats as ended, so the sequence
    // can still reach its clean-up.
    if (cutscenes.empty()) {
        Log::Info("invalid cutscene. name={0}", sceneAsset);
        return;
    }
    const Ref<Cutscene> cutscene = cutscenes.front();
    cut.cutscene = cutscene;

    ClearModelBases(markers);
    const Ref<Transform> sourceBase = FirstTransform(markers, MarkerType::SourceModelBase);
    const Ref<Transform> cameraBase = FirstTransform(markers, MarkerType::CameraInstanceBase);
    const Ref<Transform> cameraAnim = FirstTransform(markers, MarkerType::CameraInstanceAnim);
    const Ref<Transform> cameraInstance = FirstTransform(markers, MarkerType::Camera);
    const Ref<Animator> cameraAnimator = CameraAnimatorOf(cameraAnim);
    if (cameraAnimator && cut.ohgiAnimStore)
        cameraAnimator->SetController(cut.ohgiAnimStore->CameraAnimCtrl());
    // The camera is settled before the next four calls because they hand it to the camera tracks,
    // the shot handler and the shots.
    cut.cutsceneCamera = _ReplaceCamera(cutType, cameraAnim, cameraInstance);
    SetUpFilming(*cutscene, cut.cutsceneCamera, cameraAnim);
    CollectAnimators(scene, work, cut, unit, cameraAnimator);
    BindCutsceneEvents(scene, cutscene, source, cut.cutsceneCamera);
    FilmEveryShot(*cutscene, markers, cut.cutsceneCamera);

    PlaceSource(*cutscene, markers, *unit, sourceBase, cut.ohgiAnimStore);
    PlaceTargets(*cutscene, markers, targets, control && control->isDisablePartyTargetCut);
    ApplySceneRenderConfig(scene, cut.charaList);
    // Without an animation store the flag counts as 0, so the avatar adjustment gets true, just as
    // with a store whose flag is 0.
    const int flag = cut.ohgiAnimStore ? cut.ohgiAnimStore->GetFlag(BattleUnitAnimStore::ECtrlType::Unit) : 0;
    unit->AdjustAvatarTransform(flag == 0);
    // Comes after the placing and the avatar adjustment, because it reads the model's height to
    // raise the camera base.
    if (control)
        control->OnPrePlayInGame(unit->ModelTransform(), cameraBase);
    if (BattlePresenter* stage = ShowLinks::Presenter())
        stage->PauseCameraIdle();

    // The first frame is evaluated once all actors, cameras and handlers are bound, so that it
    // shows the battle's units. The fades start after it because they read the running time that
    // it sets to 0.
    CueAtStart(*cutscene, BattleSequencePlayer::SharedWork(*source));
    if (BattlePresenter* presenter = ShowLinks::Presenter())
        presenter->SetDispOffAllPop(true, false, false);
    StartFades(*source, work, cutType);
}

Task BattleSeq_Cutscene::ProcEnd(Ref<BattleObject> source)
{
    CutNames names;
    const bool hasNames = GetCutName(source, names);
    // A special move whose cutscene could not play still leaves its cut-in's white behind: take it away.
    const auto fadeIn = [this]() {
        const std::optional<BattleTimeParam> times = ShowLinks::Times();
        if (times && cutType == ECutsceneType::Ohgi) {
            const BattleTimeParam::CUTSCENE& param = times->cutscene;
            ShowLinks::Start(ProcEndFadeIn(param.OhgiEndFadeInFrame, param.OhgiEndFadeInPatternIndex));
        }
    };
    if (!hasNames || !ShowLinks::InBattle()) {
        fadeIn();
        co_return;
    }
    // Voices may finish first, but only within the limit: at 30 frames a second the loop gives up
    // after about 150 frames.
    for (float waited = 0; ShowLinks::IsPlayVoiceAny() && waited < VoiceWaitSeconds; waited += Time::Delta())
        co_await NextFrame();
    // The source or the battle may have gone during the wait, and then nothing is left to hand
    // back.
    if (!source || !ShowLinks::InBattle())
        co_return;
    BattleFCMDCutsceneInfo* cut = CutInfo(source);
    if (const std::shared_ptr<BattleFCMDWork> work = BattleSequencePlayer::SharedWork(*source))
        RegisterCutceneInfo(work);
    if (cut) {
        // These animators ran on the sequence clock, so their normal speed is given back before
        // they play by themselves again.
        for (const Ref<Animator>& animator : cut->cutsceneAnimatorList) {
            if (animator)
                animator->SetSpeed(1);
        }
        // The units must leave the cutscene scene before it is unloaded, or they would go with it.
        // World placement keeps them where they are seen until the presenter calls for the final
        // restore.
        if (const Ref<GameObject> keepRoot = ShowLinks::CutsceneReturnRoot()) {
            for (const BattleFCMDCutsceneCharaInfo& chara : cut->charaList) {
                if (!chara.unit)
                    continue;
                chara.unit->ResetBlendShape();
                chara.unit->GetGameObject()->SetParent(keepRoot, Engine::Placement::World);
            }
        }
    }
    // Decided before the next wait, so the cutscene info is not needed again while the assets
    // unload. If no scene was loaded, none is unloaded.
    const bool isSceneValid = cut && cut->cutsceneScene;
    co_await UnloadMotionAndSounds(names);
    if (isSceneValid)
        co_await Unload(names.sceneAsset, LoadKind::SceneFromBundle);
    co_await GameManager::UnloadUnusedAssets();
    // The white clears only after the unloading, so it covers the screen while the scene
    // disappears.
    fadeIn();
}

void BattleSeq_Cutscene::OnPostCutscenePlayCamera(BattleFCMDWork& work)
{
    if (!work.cutsceneInfo)
        return;
    BattleFCMDCutsceneInfo& cut = *work.cutsceneInfo;
    BattlePresenter* presenter = ShowLinks::Presenter();
    if (presenter)
        presenter->ShowBackground(true);
    const Ref<GameObject> unitRoot = ShowLinks::UnitRoot();
    for (const BattleFCMDCutsceneCharaInfo& chara : cut.charaList) {
        const Ref<BattleUnit> unit = chara.unit;
        if (!unit)
            continue;
        // The parent is changed first and the pose set afterwards: the kept values are world
        // coordinates, and a later change of parent could shift the unit.
        unit->GetGameObject()->SetParent(unitRoot, Engine::Placement::Local);
        unit->GetTransform()->SetPosition(chara.bakPosition);
        unit->GetTransform()->SetRotation(chara.bakRotation);
        unit->GetTransform()->SetLocalScale(Vector3(1));
        unit->AdjustAvatarTransform(false);
        unit->LoadRenderMaterial();
        // Only units with an animator and a track in this work area are sent to idle here; the two
        // zeros start the state from its beginning.
        if (BattleFCMDAnimInfo* track = unit->Animator() ? work.GetAnimatorInfo(unit->Animator().Get()) : nullptr)
            track->PlayAnimOuter(BattleDefine::HashIdle, 0, 0);
        unit->ResetBlendShape();
    }
    // The camera takes its filming camera back itself.
    cut.cutsceneCamera = nullptr;
    if (presenter) {
        // After a victory cutscene the resident HUD is not called back, while the background
        // returns in either case.
        if (!cut.isVictory)
            presenter->SetDispOffResident(false, false);
        presenter->ActivateBackgroundScene();
    }
}

} // namespace VQX::Battle
