#include "game/battle/stage/BattleCameraCtrl.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/presentation/BattleNames.h"
#include "game/battle/presentation/ShowLinks.h"
#include "game/core/util/Util.h"

#include <algorithm>

namespace VQX::Battle {
namespace {

using ReqType = BattleCameraCtrl::ReqType;
using AnimSetType = BattleCameraCtrl::AnimSetType;

constexpr int Kind(ReqType type)
{
    return static_cast<int>(type);
}

constexpr int Rig(AnimSetType type)
{
    return static_cast<int>(type);
}

constexpr int FirstBase = Kind(ReqType::__BaseStart);
constexpr int LastBase = Kind(ReqType::__BaseEnd);

// The main camera is parented here while it belongs to no rig: under the rig's animator object.
Ref<Transform> AnimatorTransform(const CameraAnimSet& set)
{
    return set.cameraAnimator ? set.cameraAnimator->GetGameObject()->GetTransform() : nullptr;
}

void ParentUnder(const Ref<Camera>& camera, const Ref<Transform>& parent)
{
    if (camera && parent)
        camera->GetGameObject()->SetParent(parent->GetGameObject(), Placement::Local);
}

bool IsUnder(const Ref<Transform>& child, const Ref<Transform>& ancestor)
{
    return child && ancestor && child->GetGameObject()->IsWithin(*ancestor->GetGameObject());
}

int StateHashOf(const Ref<Animator>& animator)
{
    if (!animator || !animator->Controller())
        return 0;
    return animator->GetCurrentAnimatorStateInfo(0).shortNameHash;
}

} // namespace

const char* const BattleCameraCtrl::RigSuffixes[AnimSetCount] = {"_SysBse", "_SysOth", "_Idv", "_NoAnim"};

const std::array<int, BattleCameraCtrl::HashCount>& BattleCameraCtrl::animHashTable()
{
    static const std::array<int, HashCount> table = [] {
        using namespace BattleDefine;
        std::array<int, HashCount> hashes{};
        const auto set = [&hashes](ReqType kind, std::string_view state) { hashes[Kind(kind)] = StringToHash(state); };
        set(ReqType::Empty, "empty");
        set(ReqType::Base01, "bse_01");
        set(ReqType::Base02, "bse_02");
        set(ReqType::Base03, "bse_03");
        set(ReqType::Base04, "bse_04");
        set(ReqType::Attack00_00, "atk_00_00");
        set(ReqType::Attack00_01, "atk_00_01");
        set(ReqType::Attack01_00, "atk_01_00");
        set(ReqType::Attack01_01, "atk_01_01");
        set(ReqType::Chain, "chn");
        set(ReqType::__0010, "chn");
        set(ReqType::Jingi, "ohg");
        set(ReqType::Enter, "ent");
        set(ReqType::Vic, "vic");
        set(ReqType::Lose00, "los_01");
        set(ReqType::Lose01, "los_02");
        set(ReqType::Fix, "fix");
        for (int i = 0; i < 15; ++i)
            hashes[Kind(ReqType::SysAttack01) + i] = StringToHash(fmt::format("satk_{:02}", i + 1));
        for (int i = 0; i < 5; ++i)
            hashes[Kind(ReqType::SysChain01) + i] = StringToHash(fmt::format("schn_{:02}", i + 1));
        return hashes;
    }();
    return table;
}

void CameraAnimSet::Play(const Ref<Camera>& camera, const Asset<AnimatorController>& animCtrl, int hash,
                         float startTime)
{
    if (!cameraAnimator)
        return;
    if (animCtrl && animCtrl.Get() != cameraAnimator->Controller().Get())
        cameraAnimator->SetController(animCtrl);
    if (isPause && hash == currentAnimHash) {
        Pause(false);
    } else {
        cameraAnimator->SetEnabled(true);
        if (cameraAnimator->Controller())
            cameraAnimator->PlayInFixedTime(hash, 0, startTime);
    }
    currentAnimHash = hash;
    ParentUnder(camera, AnimatorTransform(*this));
    if (!cameraAnimator->IsEnabled())
        cameraAnimator->SetEnabled(true);
}

void CameraAnimSet::Pause(bool isOn)
{
    isPause = isOn;
    if (cameraAnimator)
        cameraAnimator->SetEnabled(!isOn);
}

void CameraAnimSet::LateUpdate(const Ref<Camera>& camera, const Ref<GameObject>& cutsceneReturnRoot)
{
    if (!cameraAnimator || isPause || !ShowLinks::InBattle() || !camera)
        return;
    const Ref<Transform> parent = camera->GetGameObject()->GetTransform()->Parent();
    if (cutsceneReturnRoot && parent && parent->GetGameObject() == cutsceneReturnRoot)
        return;
    const Ref<Transform> animTr = AnimatorTransform(*this);
    if (IsUnder(camera->GetGameObject()->GetTransform(), animTr) && animTr->LocalScale().z > 1)
        camera->SetFieldOfView(animTr->LocalScale().z);
}

BattleCameraCtrl::BattleCameraCtrl()
{
    animHashTableFlags.fill(true);
}

void BattleCameraCtrl::NewCameraSet(CameraAnimSet& set, const char* suffix, const Ref<Transform>& parent)
{
    const Ref<GameObject> base =
        GameObject::Create(std::string("CameraBase") + suffix, parent ? parent->GetGameObject() : nullptr);
    const Ref<GameObject> anim = GameObject::Create(std::string("CameraAnim") + suffix, base);
    set.cameraBaseTr = base->GetTransform();
    set.cameraAnimator = anim->AddComponent<Animator>();
}

void BattleCameraCtrl::Init(const Ref<Transform>& parent, const Ref<GameObject>& returnRoot)
{
    cutsceneReturnRoot = returnRoot;
    for (int type = 0; type < AnimSetCount; ++type)
        NewCameraSet(cameraAnimSets[type], RigSuffixes[type], parent);
    curAnimSetType = AnimSetType::SysBse;
}

void BattleCameraCtrl::SetupCameraInstance(const Ref<Camera>& camera)
{
    if (!camera)
        return;
    cameraMain = camera;
    defaultNearClipPlane = camera->NearClip();
    defaultFarClipPlane = camera->FarClip();
    const Ref<Transform> transform = camera->GetGameObject()->GetTransform();
    transform->SetLocalPosition(Vector3(0));
    transform->SetLocalEulerAngles(eulerAnglesFlipYAxis);
    transform->SetLocalScale(Vector3(1));
    if (CameraAnimSet* set = CurrentAnimSet())
        ParentUnder(camera, AnimatorTransform(*set));
}

void BattleCameraCtrl::RequestAnim(ReqType kind, Vector3 baseTranslation, Quaternion baseRotation, float startTime,
                                   const Asset<AnimatorController>& animCtrl, float nearClip, float farClip,
                                   const Vector3* mainCameraRotation)
{
    switch (kind) {
    case ReqType::__Attack01SEL:
        kind =
            static_cast<ReqType>(Util::GetRandomInt(Kind(ReqType::__Attack01Start), Kind(ReqType::__Attack01End) + 1));
        break;
    case ReqType::__Attack00SEL:
        kind =
            static_cast<ReqType>(Util::GetRandomInt(Kind(ReqType::__Attack00Start), Kind(ReqType::__Attack00End) + 1));
        break;
    case ReqType::__BaseSEL:
        if (const int current = cameraAnimSets[Rig(AnimSetType::SysBse)].currentAnimHash; current != 0)
            return RequestAnimByHash(current, Vector3(0), NoRotation, startTime, animCtrl, nearClip, farClip,
                                     mainCameraRotation);
        return RequestAnimByHash(GetRandomBaseAnimHashValue(), baseTranslation, baseRotation, startTime, animCtrl,
                                 nearClip, farClip, mainCameraRotation);
    default:
        break;
    }
    const int index = Kind(kind);
    const int hash = index >= 0 && index < HashCount ? animHashTable()[index] : 0;
    RequestAnimByHash(hash, baseTranslation, baseRotation, startTime, animCtrl, nearClip, farClip, mainCameraRotation);
}

void BattleCameraCtrl::RequestAnimByHash(int hash, Vector3 baseTranslation, Quaternion baseRotation, float startTime,
                                         const Asset<AnimatorController>& animCtrl, float nearClip, float farClip,
                                         const Vector3* mainCameraRotation)
{
    const AnimSetType rigType = GetAnimSetType(hash);
    CameraAnimSet& rig = cameraAnimSets[Rig(rigType)];
    RestoreFromCutscene(rig);
    // A callback may unregister itself.
    for (const FuncPrePlayCamera fn : std::vector(fnPrePlayCameraList))
        fn(&rig);

    PlaceRig(rig, hash, baseTranslation, baseRotation, mainCameraRotation);
    const Asset<AnimatorController> controller = ControllerFor(hash, animCtrl);
    if (hash == 0)
        return;

    curAnimSetType = rigType;
    if (hash == animHashTable()[Kind(ReqType::Fix)])
        HoldFixedCamera(rig, hash);
    else
        rig.Play(cameraMain, controller, hash, startTime);
    ApplyClipPlanes(nearClip, farClip);
    if (rigType != AnimSetType::Indiv) {
        if (const Ref<Animator>& indiv = cameraAnimSets[Rig(AnimSetType::Indiv)].cameraAnimator)
            indiv->SetController(nullptr);
    }
    if (rigType != AnimSetType::SysBse)
        PauseIfSysBseAnim();
}

// The rig's base at the request's place; the main camera at its origin, turned round and by the request's rotation. A
// base animation's rig keeps its own angles.
void BattleCameraCtrl::PlaceRig(CameraAnimSet& rig, int hash, Vector3 baseTranslation, Quaternion baseRotation,
                                const Vector3* mainCameraRotation)
{
    rig.cameraBaseTr->SetLocalPosition(baseTranslation);
    rig.cameraBaseTr->SetLocalRotation(baseRotation);
    rig.basePos = baseTranslation;
    if (cameraMain) {
        const Ref<Transform> cameraTr = cameraMain->GetGameObject()->GetTransform();
        cameraTr->SetLocalPosition(Vector3(0));
        cameraTr->SetLocalScale(Vector3(1));
        cameraTr->SetLocalEulerAngles(eulerAnglesFlipYAxis + (mainCameraRotation ? *mainCameraRotation : Vector3(0)));
    }
    if (IsBaseAnimHash(hash))
        rig.cameraBaseTr->SetLocalEulerAngles(BaseRigEulerAngles);
}

// The base animations and the defeat cameras play from the system camera set, when there is one.
Asset<AnimatorController> BattleCameraCtrl::ControllerFor(int hash, const Asset<AnimatorController>& animCtrl) const
{
    const auto& table = animHashTable();
    const bool isSystem =
        IsBaseAnimHash(hash) || hash == table[Kind(ReqType::Lose00)] || hash == table[Kind(ReqType::Lose01)];
    return isSystem && camSysAnimatorController ? camSysAnimatorController : animCtrl;
}

// The fixed camera plays nothing: the main camera sits at the rig's animated object, with the fixed field of view.
void BattleCameraCtrl::HoldFixedCamera(CameraAnimSet& rig, int hash)
{
    const Ref<Transform> animTr = AnimatorTransform(rig);
    ParentUnder(cameraMain, animTr);
    if (cameraMain) {
        const Ref<Transform> cameraTr = cameraMain->GetGameObject()->GetTransform();
        cameraTr->SetLocalPosition(Vector3(0));
        cameraTr->SetLocalRotation(NoRotation);
        cameraTr->SetLocalScale(Vector3(1));
    }
    if (animTr)
        animTr->SetLocalScale({animTr->LocalScale().x, animTr->LocalScale().y, FixFieldOfView});
    rig.currentAnimHash = hash;
}

// A request's clip planes, else the battle's defaults, else the camera's own.
void BattleCameraCtrl::ApplyClipPlanes(float nearClip, float farClip)
{
    if (!cameraMain)
        return;
    const float nearPlane = nearClip > 0 ? nearClip : defaultNearClipPlane;
    const float farPlane = farClip > 0 ? farClip : defaultFarClipPlane;
    cameraMain->SetClipPlanes(nearPlane > 0 ? nearPlane : cameraMain->NearClip(),
                              farPlane > 0 ? farPlane : cameraMain->FarClip());
}

CameraAnimSet* BattleCameraCtrl::CurrentAnimSet()
{
    return curAnimSetType == AnimSetType::Invalid ? nullptr : &cameraAnimSets[static_cast<int>(curAnimSetType)];
}

Ref<Animator> BattleCameraCtrl::CurrentAnimator()
{
    const CameraAnimSet* set = CurrentAnimSet();
    return set ? set->cameraAnimator : nullptr;
}

int BattleCameraCtrl::CurrentAnimHash()
{
    const CameraAnimSet* set = CurrentAnimSet();
    return set ? set->currentAnimHash : 0;
}

CameraAnimSet* BattleCameraCtrl::GetAnimSet(AnimSetType type)
{
    const int index = static_cast<int>(type);
    return index >= 0 && index < AnimSetCount ? &cameraAnimSets[index] : nullptr;
}

Asset<AnimatorController> BattleCameraCtrl::GetSysAnimatorController() const
{
    return camSysAnimatorController;
}

void BattleCameraCtrl::SetSysCameraFlags(const std::array<bool, 4>& isValidBase)
{
    if (std::ranges::count(isValidBase, true) < 2)
        return;
    for (int i = 0; i < 4; ++i)
        animHashTableFlags[FirstBase + i] = isValidBase[i];
}

bool BattleCameraCtrl::IsPlayBase()
{
    if (holdingCutscene.work)
        return false;
    return curAnimSetType == AnimSetType::SysBse && IsBaseAnimHash(CurrentAnimHash());
}

bool BattleCameraCtrl::IsBaseAnimHash(int hash)
{
    const auto& table = animHashTable();
    return std::find(table.begin() + FirstBase, table.begin() + LastBase + 1, hash) != table.begin() + LastBase + 1;
}

ReqType BattleCameraCtrl::GetAnimReqByAnimHash(int hash)
{
    const auto& table = animHashTable();
    const auto found = std::ranges::find(table, hash);
    return found == table.end() ? ReqType::Invalid : static_cast<ReqType>(found - table.begin());
}

AnimSetType BattleCameraCtrl::GetAnimSetType(int hash)
{
    const int kind = Kind(GetAnimReqByAnimHash(hash));
    if (kind >= FirstBase && kind <= LastBase)
        return AnimSetType::SysBse;
    if ((kind >= Kind(ReqType::Attack00_00) && kind <= Kind(ReqType::Chain)) ||
        (kind >= Kind(ReqType::Jingi) && kind <= Kind(ReqType::Vic)))
        return AnimSetType::Indiv;
    if (kind == Kind(ReqType::Fix))
        return AnimSetType::NoAnim;
    return AnimSetType::SysOth;
}

void BattleCameraCtrl::PauseIfSysBseAnim()
{
    CameraAnimSet& base = cameraAnimSets[Rig(AnimSetType::SysBse)];
    if (IsBaseAnimHash(base.currentAnimHash))
        base.Pause(true);
}

void BattleCameraCtrl::Shake(float duration, float strength_xz, float strength_y, int vibrato, float randomness)
{
    CameraAnimSet* set = CurrentAnimSet();
    if (!set || !set->cameraBaseTr)
        return;
    const Ref<Transform> base = set->cameraBaseTr;
    const Vector3 restPosition = set->basePos;
    Tweens::ShakePosition(base, duration, {strength_xz, strength_y, strength_xz}, vibrato, randomness)
        .OnComplete([base, restPosition] {
            if (base)
                base->SetLocalPosition(restPosition);
        });
}

void BattleCameraCtrl::PortChildObjectFrom(const Ref<Transform>& transform)
{
    if (!ShowLinks::InBattle() || !transform || !cameraMain)
        return;
    for (const Ref<GameObject>& child : transform->GetGameObject()->Children())
        child->SetParent(cameraMain->GetGameObject(), Placement::Local);
}

Ref<Camera> BattleCameraCtrl::CameraForCutscene(const CutsceneFilming& filming)
{
    if (filming.own) {
        if (cameraMain)
            cameraMain->SetEnabled(false);
        return filming.own;
    }
    if (!cameraMain)
        return nullptr;
    if (filming.instance)
        PortChildObjectFrom(filming.instance);
    ParentUnder(cameraMain, filming.under);
    return cameraMain;
}

void BattleCameraCtrl::RegisterPrePlayCamera(FuncPrePlayCamera fn)
{
    if (!ExistPrePlayCamera(fn))
        fnPrePlayCameraList.push_back(fn);
}

void BattleCameraCtrl::UnregisterPrePlayCamera(FuncPrePlayCamera fn)
{
    std::erase(fnPrePlayCameraList, fn);
}

void BattleCameraCtrl::HoldForCutscene(std::shared_ptr<BattleFCMDWork> work, Ref<Camera> filming, CameraRestore restore)
{
    if (cutsceneReturnRoot && filming)
        filming->GetGameObject()->SetParent(cutsceneReturnRoot, Placement::World);
    holdingCutscene = {.work = std::move(work), .filming = std::move(filming), .restore = restore};
}

// The held cutscene's restore runs once, with the camera already let go, so that it may ask the camera anew.
void BattleCameraCtrl::RestoreFromCutscene(CameraAnimSet& nextRig)
{
    if (!holdingCutscene.work)
        return;
    const HeldCutscene held = std::exchange(holdingCutscene, {});
    if (held.restore)
        held.restore(*held.work);
    if (nextRig.cameraAnimator)
        nextRig.cameraAnimator->SetEnabled(true);
    if (held.filming && held.filming == cameraMain) {
        ParentUnder(cameraMain, AnimatorTransform(nextRig));
        return;
    }
    if (cameraMain)
        cameraMain->SetEnabled(true);
    if (held.filming)
        held.filming->GetGameObject()->Destroy();
}

bool BattleCameraCtrl::ExistPrePlayCamera(FuncPrePlayCamera fn) const
{
    return std::ranges::find(fnPrePlayCameraList, fn) != fnPrePlayCameraList.end();
}

int BattleCameraCtrl::GetRandomBaseAnimHashValue() const
{
    int index = 0;
    do
        index = Util::GetRandomInt(FirstBase, LastBase + 1);
    while (!animHashTableFlags[index]);
    return animHashTable()[index];
}

void BattleCameraCtrl::Update()
{
    CameraAnimSet* set = CurrentAnimSet();
    if (!set || set->isPause || !ShowLinks::InBattle() || holdingCutscene.work || curAnimSetType != AnimSetType::SysBse)
        return;
    const int current = StateHashOf(set->cameraAnimator);
    if (!IsBaseAnimHash(current) || set->cameraAnimator->GetCurrentAnimatorStateInfo(0).normalizedTime < 1)
        return;
    int next = current;
    while (next == current)
        next = GetRandomBaseAnimHashValue();
    RequestAnimByHash(next, Vector3(0), NoRotation, 0, nullptr, -1, -1);
}

void BattleCameraCtrl::LateUpdate()
{
    if (CameraAnimSet* set = CurrentAnimSet(); set && cameraMain)
        set->LateUpdate(cameraMain, cutsceneReturnRoot);
}

} // namespace VQX::Battle
