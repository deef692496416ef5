/*
 * Passes the presentation's questions and requests on to the running battle. The functions keep no
 * state between calls: nearly all of them look up BattleCtrlNx's instance anew and answer null,
 * false or an empty value when there is none, so callers have to test what they get. Parts of the
 * stage come back as plain pointers or references into the battle, while timings and places come
 * back as values.
 */
#include "game/battle/presentation/ShowLinks.h"

#include "engine/assets/Template.h"
#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/flow/BattleNotifyHooks.h"
#include "game/battle/flow/BattlePresenter.h"
#include "game/battle/stage/BattleBackground.h"
#include "game/battle/units/BattlePerformance.h"
#include "game/battle/units/BattleUnit.h"

namespace VQX::Battle::ShowLinks {

BattleCameraCtrl* Camera()
{
    const Ref<BattleCtrlNx> battle = BattleCtrlNx::Instance();
    // The pointer is borrowed from the battle's camera, so fetch it again for each use rather than
    // storing it.
    return battle ? battle->CameraCtrl().get() : nullptr;
}

const AvatarRenderConfig* BackgroundRenderConfig()
{
    const Ref<BattleCtrlNx> battle = BattleCtrlNx::Instance();
    // Two links can be absent here, the battle and its background, and either one gives null.
    const BattleBackground* background = battle ? battle->BGCtrl().get() : nullptr;
    return background ? background->RenderConfig() : nullptr;
}

Ref<GameObject> UnitRoot()
{
    const Ref<BattleCtrlNx> battle = BattleCtrlNx::Instance();
    return battle ? battle->BtlChrRootGO() : nullptr;
}

Ref<GameObject> CutsceneReturnRoot()
{
    const Ref<BattleCtrlNx> battle = BattleCtrlNx::Instance();
    return battle ? battle->CutRetRootGO() : nullptr;
}

Ref<GameObject> InstantiateShadow(const Ref<GameObject>& parent)
{
    const Ref<BattleCtrlNx> battle = BattleCtrlNx::Instance();
    // A battle without a shadow template also yields null, so the unit simply gets no shadow
    // object.
    return battle && battle->ShadowPrefab() ? battle->ShadowPrefab()->Instantiate(parent) : nullptr;
}

BattleVoicePool* Voices()
{
    const Ref<BattleCtrlNx> battle = BattleCtrlNx::Instance();
    // The pool is a part of the battle itself: with a battle running the address is not null.
    return battle ? &battle->Voices() : nullptr;
}

BattlePresenter* Presenter()
{
    const Ref<BattleCtrlNx> battle = BattleCtrlNx::Instance();
    return battle ? &battle->Presenter() : nullptr;
}

BattleResourceLoader* Registry()
{
    const Ref<BattleCtrlNx> battle = BattleCtrlNx::Instance();
    return battle ? battle->Registry() : nullptr;
}

const BattleSeqParam::Data* SeqParams()
{
    const Ref<BattleCtrlNx> battle = BattleCtrlNx::Instance();
    return battle ? battle->seqParam() : nullptr;
}

const BattleSkillParam* SkillParams()
{
    const Ref<BattleCtrlNx> battle = BattleCtrlNx::Instance();
    return battle ? battle->skillParam() : nullptr;
}

std::optional<BattleTimeParam> Times()
{
    const Ref<BattleCtrlNx> battle = BattleCtrlNx::Instance();
    // The timings are copied into the optional, so a caller that holds the result does not see
    // later changes.
    return battle ? std::optional<BattleTimeParam>(battle->timeParam()) : std::nullopt;
}

std::optional<TeamPlace> PlaceOf(int team)
{
    const Ref<BattleCtrlNx> battle = BattleCtrlNx::Instance();
    if (!battle)
        return std::nullopt;
    // Centre and facing are read in the same call, so the pair belongs to one moment.
    return TeamPlace{.center = battle->GetCenterPlacement(team), .baseRotY = battle->GetBaseRotY(team)};
}

std::optional<Vector3> CharacterPlacement(int team, int slot, int line)
{
    const Ref<BattleCtrlNx> battle = BattleCtrlNx::Instance();
    return battle ? std::optional<Vector3>(battle->GetCharacterPlacement(team, slot, line)) : std::nullopt;
}

std::optional<CameraPose> CommandCamera()
{
    const Ref<BattleCtrlNx> battle = BattleCtrlNx::Instance();
    if (!battle)
        return std::nullopt;
    return CameraPose{.position = battle->cmdInputCameraPos, .eulerDegrees = battle->cmdInputCameraRot};
}

std::vector<Ref<BattleObject>> AllUnits()
{
    std::vector<Ref<BattleObject>> units;
    // The battle fills the list through the reference; without a battle it stays empty, which
    // callers can loop over without a test.
    if (const Ref<BattleCtrlNx> battle = BattleCtrlNx::Instance())
        battle->GetAllUnits(units);
    return units;
}

std::vector<Ref<BattleObject>> TeamUnits(int team)
{
    const Ref<BattleCtrlNx> battle = BattleCtrlNx::Instance();
    // A negative team gives an empty list here, whereas ShowUnits hands it on to the battle to
    // mean all units.
    if (!battle || team < 0)
        return {};
    std::vector<Ref<BattleUnit>> units;
    battle->GetUnitsBy_OLD(units, team, true, true, false);
    // The battle fills a list of BattleUnit references. A vector of one element type does not
    // convert to another, so a new one is built from the range, each reference widened to
    // BattleObject.
    return {units.begin(), units.end()};
}

int PlaySound(const std::string& bankName, const std::string& cueName, int channel)
{
    // A static call with no instance test here: what happens outside a battle is decided in
    // BattleCtrlNx.
    return BattleCtrlNx::PlaySound(bankName, cueName, channel);
}

bool PlayVoice(BattleDefine::EVoiceType type, const Ref<BattleObject>& speaker, std::string cue)
{
    const Ref<BattleCtrlNx> battle = BattleCtrlNx::Instance();
    // The test for a battle comes first, so without one the cue is not moved from and the answer
    // is false.
    return battle && battle->PlayVoice(type, speaker, std::move(cue));
}

bool IsPlayVoiceAny()
{
    const Ref<BattleCtrlNx> battle = BattleCtrlNx::Instance();
    return battle && battle->IsPlayVoiceAny();
}

void RequestNotice(std::shared_ptr<BattlePerformance> perf, bool isWithoutDmgReact, bool isIgnorePerfSkip)
{
    // The performance is handed over by move; without a battle it is released when this function
    // returns.
    if (const Ref<BattleCtrlNx> battle = BattleCtrlNx::Instance())
        BattleNotifyHooks::RequestNotifyCoroutine(*battle, std::move(perf), isWithoutDmgReact, isIgnorePerfSkip);
}

void ForceTimeScale(float scale)
{
    if (const Ref<BattleCtrlNx> battle = BattleCtrlNx::Instance())
        battle->SetTimeScaleForce(scale);
}

void ShowUnits(bool isVisible, int team)
{
    if (const Ref<BattleCtrlNx> battle = BattleCtrlNx::Instance())
        battle->SetDispUnitAll(isVisible, team);
}

} // namespace VQX::Battle::ShowLinks
