/*
 * Builds the steps of an attack, of its hits and of a chain of attackers, and hands them to the
 * source's work as sub-commands. The parts nest: a chain adds attack steps, an attack adds hits
 * steps, and hits add the reactions, effects, sounds, voices and camera shakes. Each part expands
 * when its own UpdateFCMD runs: it fills a local list at frames counted from its own, sorts it and
 * moves it to the end of subCmdList. Timings come from parameter rows, and the look of a hit from
 * the events of the source's performance, which must therefore be filled in before a hits step
 * updates.
 */
#include "game/battle/presentation/sequence/steps/BattleSeqAttackSteps.h"

#include "engine/base/Log.h"
#include "engine/base/StableSort.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/BattlePresenter.h"
#include "game/battle/presentation/BattleNames.h"
#include "game/battle/presentation/ShowLinks.h"
#include "game/battle/presentation/sequence/BattleFCMDPos.h"
#include "game/battle/presentation/sequence/BattleFCMDWork.h"
#include "game/battle/presentation/sequence/BattleSeqLookups.h"
#include "game/battle/presentation/sequence/BattleSequencePlayer.h"
#include "game/battle/presentation/sequence/steps/BattleSeqCameraSteps.h"
#include "game/battle/presentation/sequence/steps/BattleSeqEffectSteps.h"
#include "game/battle/presentation/sequence/steps/BattleSeqFlowSteps.h"
#include "game/battle/presentation/sequence/steps/BattleSeqMotionSteps.h"
#include "game/battle/presentation/sequence/steps/BattleSeqSoundSteps.h"
#include "game/battle/presentation/voices/BattleVoicePool.h"
#include "game/battle/skills/BtlEffectToken.h"
#include "game/battle/skills/EffectClasses.h"
#include "game/battle/units/BattleOrder.h"
#include "game/battle/units/BattlePerformance.h"
#include "game/battle/units/BattleUnit.h"
#include "game/battle/units/BattleUnitAnimStore.h"
#include "game/battle/units/BtlEventArgs.h"
#include "game/core/util/Util.h"

#include <fmt/format.h>

namespace VQX::Battle {
namespace {

using Result = BattleSeq_Base::EUpdateResult;
using EUnitAnimType = BattleSeq_Base::EUnitAnimType;
using ECamAnimType = BattleSeq_Base::ECamAnimType;
using ELocation = BattleSeq_Base::ELocation;
using Steps = BattleSeqAsset::Steps;
using Ctrl = BattleUnitAnimStore::ECtrlType;
using VoiceKind = BattleDefine::EVoiceType;
using HitParam = BattleSeqParam::HitParam;

// The list and the caller share the returned step, so its fields can be filled in after it was
// added. Steps may be added in any frame order, because the lists are sorted before they are
// handed to the work.
template <class T>
std::shared_ptr<T> Add(Steps& cmds, int frame)
{
    auto step = BattleSeq_Base::CreateSequenceInstance<T>();
    step->frame = frame;
    cmds.push_back(step);
    return step;
}

// A missing row reads as a default-made one, so callers need no null checks. The fallback is
// static, so the returned reference outlives the call.
const BattleSeqParam::AtkParam& AtkParamOr(const BattleSeqParam::AtkParam* param)
{
    static const BattleSeqParam::AtkParam none;
    return param ? *param : none;
}

// Null when the source has no performance, when the performance has no main target, or when the
// first main target is not a unit. Later main targets are not tried.
Ref<BattleUnit> MainTargetUnit(const Ref<BattleObject>& source)
{
    const std::shared_ptr<BattlePerformance>& perf = source->PerfReq();
    return perf && !perf->mainTargets.empty() ? perf->mainTargets.front().As<BattleUnit>() : nullptr;
}

void AddDisp(Steps& cmds, int frame, bool isDisp)
{
    const auto step = Add<BattleSeq_DispChara>(cmds, frame);
    step->targetType = BattleSeq_Base::ETargetBase::Other;
    step->isDisp = isDisp;
}

void AddAdjust(Steps& cmds, int frame, BattleSeq_AdjustAvatar::EMode mode)
{
    Add<BattleSeq_AdjustAvatar>(cmds, frame)->mode = mode;
}

// Just the pair's talk passes a cue of its own; the other callers leave it empty and give the
// voice by its kind.
void AddVoice(Steps& cmds, int frame, const Ref<BattleObject>& speaker, VoiceKind kind, std::string cue = {})
{
    const auto voice = Add<BattleSeq_Voice>(cmds, frame);
    voice->directTarget = speaker;
    voice->directVoiceType = kind;
    voice->directCueName = std::move(cue);
}

// An exchange between the two characters, when the sound parameters have one.
const BattleSoundParam::TalkParam* TalkOf(const Ref<BattleObject>& source, const Ref<BattleObject>& target)
{
    // Without a voice pool there is no exchange, and the attacker falls back to the plain attack
    // cry.
    BattleVoicePool* voices = ShowLinks::Voices();
    return voices ? voices->GetSoundParam_Talk(VoiceKind::Attack_Kakeai, source.Get(), target.Get()) : nullptr;
}

// An attribute outside the six cases, such as one left unset because no hit carried any, gives the
// plain hit kind.
int HashOfAttribute(GameDefine::EAttributeType attribute)
{
    using enum GameDefine::EAttributeType;
    switch (attribute) {
    case Zan:
        return HitParam::HashHit_ZAN;
    case Totu:
        return HitParam::HashHit_TOTU;
    case Kai:
        return HitParam::HashHit_KAI;
    case Ten:
        return HitParam::HashHit_TEN;
    case Jin:
        return HitParam::HashHit_JIN;
    case Chi:
        return HitParam::HashHit_CHI;
    default:
        return HitParam::HashHit;
    }
}

// The events of the performance about one target, its chain members' left out.
std::vector<std::shared_ptr<BtlEventArgs_Units>> EventsOn(const BattlePerformance& perf,
                                                          const Ref<BattleObject>& target)
{
    // The events keep their order in eventList. That matters to the readers below: the first
    // attribute and the first begun token decide what is shown.
    std::vector<std::shared_ptr<BtlEventArgs_Units>> events;
    for (const std::shared_ptr<BtlEventArgs>& event : perf.eventList) {
        auto units = std::dynamic_pointer_cast<BtlEventArgs_Units>(event);
        if (units && units->target == target)
            events.push_back(std::move(units));
    }
    return events;
}

} // namespace

ENGINE_KIND(BattleSeq_Base, BattleSeq_Attack, "Attack");
ENGINE_KIND(BattleSeq_Base, BattleSeq_Hits, "Hits");
ENGINE_KIND(BattleSeq_Base, BattleSeq_Chain, "Chain");

ENUM_NAMES(BattleSeq_Hits::ETarget, Source, Target, All)

int SortFunc(const std::shared_ptr<BattleSeq_Base>& left, const std::shared_ptr<BattleSeq_Base>& right)
{
    // Negative when left comes first, zero on the same frame. The subtraction relies on frames
    // staying far from the limits of int.
    return left->frame - right->frame;
}

// The sort has to be stable: steps on one frame keep the order they were added in, and the
// builders count on it. AddCamera, for one, puts the camera, its offset, the avatar adjustment and
// the hiding all on a single frame.
void SortByFrame(Steps& cmds)
{
    StableSort(cmds, &SortFunc);
}

// Draws one of two attack motions and also returns the name of the clip that the unit's store puts
// in that slot. Process looks up the timing row by this name, so units that share the slot
// "atk_00" can still have different timings.
EUnitAnimType BattleSeq_Attack::ChooseUnitAnim(const BattleUnitAnimStore& animStore, std::string& overrideClipName)
{
    // The flip below needs the draw to be 0 or 1. A unit with just one of the two clips gets that
    // one whichever way the draw falls.
    int pick = Util::GetRandomInt(0, 2);
    if (!animStore.IsValidAnimClip(pick == 1 ? "atk_01" : "atk_00", Ctrl::Unit))
        pick = 1 - pick;
    overrideClipName = animStore.GetOverrideClipName(pick == 1 ? "atk_01" : "atk_00", Ctrl::Unit);
    return pick == 1 ? EUnitAnimType::__Attack01 : EUnitAnimType::__Attack00;
}

// Attack 1 with camera 0 gives "atk_01_00". Choosing a camera and measuring its length both build
// the name here, so the two agree on the clip.
std::string BattleSeq_Attack::_MakeCamAnimName(int i, int j)
{
    return fmt::format("atk_{:02}_{:02}", i, j);
}

ECamAnimType BattleSeq_Attack::ChooseUnitCam(const BattleUnitAnimStore& animStore, EUnitAnimType animType)
{
    // The two drawn attacks are the only motions with cameras of their own; any other motion has
    // none to offer to the lottery.
    if (animType != EUnitAnimType::__Attack00 && animType != EUnitAnimType::__Attack01)
        return ECamAnimType::Invalid;
    const int i = animType == EUnitAnimType::__Attack01 ? 1 : 0;
    int j = Util::GetRandomInt(0, 2);
    if (!animStore.IsValidAnimClip(_MakeCamAnimName(i, j), Ctrl::Camera))
        j = 1 - j;
    // Packs the pair into one enumerator: attack 1 with camera 0 is 1 * 2 + 0, two past
    // __Attack00_00. The four values must stay consecutive and in this order, because
    // GetCamAnimLen unpacks them with / 2 and % 2.
    return static_cast<ECamAnimType>(static_cast<int>(ECamAnimType::__Attack00_00) + i * 2 + j);
}

int BattleSeq_Attack::GetCamAnimLen(const BattleUnitAnimStore& animStore, ECamAnimType camAnimType)
{
    const int offset = static_cast<int>(camAnimType) - static_cast<int>(ECamAnimType::__Attack00_00);
    if (offset < 0 || offset > 3)
        return -1;
    const float seconds = animStore.GetOverrideClipLen(_MakeCamAnimName(offset / 2, offset % 2), Ctrl::Camera);
    return static_cast<int>(seconds * 30);
}

// A negative field means the shared attack idle from the timing parameters. Zero is a real value
// and means no idle step, since UpdateFCMD adds one from 1 frame upwards; a chain sets its own
// idle here.
int BattleSeq_Attack::EndIdleFrame() const
{
    return endIdleFrame < 0 ? BattleSeqLookups::GetSeqParam_Timing().attack_idle : endIdleFrame;
}

void BattleSeq_Attack::AddCamera(const Ref<BattleObject>& source, BattleUnit& unit, const BattleUnitAnimStore& store,
                                 EUnitAnimType attack, const BattleSeqParam::AtkParam* param, Steps& cmds,
                                 int startFrame) const
{
    const BattleSeqParam::AtkParam& p = AtkParamOr(param);
    const int at = startFrame + p.cam_00;
    const ECamAnimType unitCam = ChooseUnitCam(store, attack);
    // The lottery may keep the unit's own camera or return another kind, so the length has to be
    // worked out from its result and not from unitCam.
    const ECamAnimType kind = BattleSeq_Camera::LotteryAtkCamera(MainTargetUnit(source), unitCam);
    const int value = static_cast<int>(kind);
    const bool isUnitCamera = value >= static_cast<int>(ECamAnimType::__Attack00_00) &&
                              value <= static_cast<int>(ECamAnimType::__Attack01_01);
    // A unit camera lasts as long as its clip, any other as long as the row says. cam_01 is a
    // length counted from the opening, not a frame of the attack: with startFrame 10, cam_00 5 and
    // cam_01 40 the camera opens at 15, returns at 55, and the notify comes at 56.
    const int length = isUnitCamera ? GetCamAnimLen(store, kind) : p.cam_01;
    const bool isAdjust = p.adj_flg != 0;

    const auto camera = Add<BattleSeq_Camera>(cmds, at);
    camera->animType = kind;
    camera->baseLocation = moveLocation1;
    if (isAdjust) {
        const auto lift = Add<BattleSeq_CameraBaseAdd>(cmds, at);
        lift->cameraAnimSet = BattleCameraCtrl::AnimSetType::Indiv;
        lift->ofsy = p.adj_cofsy;
        lift->isAddDressOfs = true;
    }
    // Without the row's adjustment the avatars go unscaled while this camera runs. The closing
    // step sets Scale in both cases, so the mode does not outlast the attack.
    AddAdjust(cmds, at, isAdjust ? BattleSeq_AdjustAvatar::EMode::Scale : BattleSeq_AdjustAvatar::EMode::Unscale);
    AddDisp(cmds, at, false);

    // Undoes the opening at the camera's last frame: the hidden characters come back and the
    // default camera returns to the source's base. A step added to the opening that changes
    // lasting state needs its counterpart here.
    AddDisp(cmds, at + length, true);
    const auto back = Add<BattleSeq_Camera>(cmds, at + length);
    back->animType = ECamAnimType::Default;
    back->baseLocation = ELocation::SourceBase;
    AddAdjust(cmds, at + length, BattleSeq_AdjustAvatar::EMode::Scale);
    if (!isIgnoreNotify) {
        const auto notify = Add<BattleSeq_Notify>(cmds, at + length + 1);
        notify->isWithoutDmgReact = true;
        notify->isIgnorePerfSkip = true;
    }
    (void)unit;
}

// Adds the motion, the moves, the camera, the hits and the closing idle, all counted from
// startFrame. Without a unit or its battle animation store it adds nothing, and UpdateFCMD then
// creates no sub-command.
void BattleSeq_Attack::Process(const Ref<BattleObject>& source, const Ref<BattleUnit>& sourceUnit, Steps& cmds,
                               int startFrame, bool) const
{
    if (!sourceUnit)
        return;
    const std::shared_ptr<BattleUnitAnimStore> store = sourceUnit->GetAnimStore(BattleUnit::AnimStoreType::Battle);
    if (!store) {
        Log::Warning("no battle animstore:{0}", sourceUnit->GetGameObject()->Name());
        return;
    }
    std::string clipName;
    const EUnitAnimType attack = ChooseUnitAnim(*store, clipName);
    const BattleSeqParam::AtkParam* param = BattleSeqLookups::GetSeqParam_Atk(clipName);
    const BattleSeqParam::AtkParam& p = AtkParamOr(param);

    const auto motion = Add<BattleSeqImpl_Anim>(cmds, startFrame);
    motion->target = sourceUnit;
    motion->animType = attack;
    if (!isIgnoreMove)
        AddMoves(*sourceUnit, p, cmds, startFrame);
    if (!isIgnoreCamera)
        AddCamera(source, *sourceUnit, *store, attack, param, cmds, startFrame);
    AddHits(p, cmds, startFrame);
    const auto idle = Add<BattleSeqImpl_Anim>(cmds, startFrame + p.total);
    idle->target = sourceUnit;
    idle->animType = EUnitAnimType::Idle;
}

// Out to where the unit attacks from, lifted by its model's height, and back.
void BattleSeq_Attack::AddMoves(BattleUnit& unit, const BattleSeqParam::AtkParam& p, Steps& cmds, int startFrame) const
{
    // The row holds start and end frames while a move wants a duration: atk_00 4 and atk_01 10
    // make a move that starts 4 frames in and lasts 6. The way back is built the same way from
    // atk_10 and atk_11, without the lift.
    const auto there = Add<BattleSeq_Move>(cmds, startFrame + p.atk_00);
    there->locationType = moveLocation1;
    there->duration = p.atk_01 - p.atk_00;
    there->chainUnitIndex = chainUnitIndex;
    there->chainUnitMax = chainUnitMax;
    there->ofsy = unit.GetModelOfs(false).y + (p.adj_flg != 0 ? p.adj_uofsy : 0);
    const auto back = Add<BattleSeq_Move>(cmds, startFrame + p.atk_10);
    back->locationType = moveLocation0;
    back->duration = p.atk_11 - p.atk_10;
    back->chainUnitIndex = chainUnitIndex;
    back->chainUnitMax = chainUnitMax;
}

// The attacker's voice on its own, then up to three hits, each with its own switches; only the first hit makes the
// targets cry out.
void BattleSeq_Attack::AddHits(const BattleSeqParam::AtkParam& p, Steps& cmds, int startFrame) const
{
    // A hits step with everything switched off but the attacker's voice, so that the cry can have
    // a frame of its own. The real hits below switch that voice off, or the attacker would cry
    // again at each of them.
    const auto voice = Add<BattleSeq_Hits>(cmds, startFrame + p.hitv_00);
    voice->targetType = BattleSeq_Hits::ETarget::All;
    voice->IgnoreAll();
    voice->isIgnoreVoiceSource = false;

    struct Hit {
        int frame, sound, effect, stop, shake;
    };
    const Hit hits[] = {
        {p.hit_00, p.hit_00_hitsound, p.hit_00_hiteffect, p.hit_00_hitstop, p.hit_00_hitshake},
        {p.hit_01, p.hit_01_hitsound, p.hit_01_hiteffect, p.hit_01_hitstop, p.hit_01_hitshake},
        {p.hit_02, p.hit_02_hitsound, p.hit_02_hiteffect, p.hit_02_hitstop, p.hit_02_hitshake},
    };
    for (int index = 0; index < 3; ++index) {
        const Hit& hit = hits[index];
        // A negative frame means that the row has no second or third hit. The first hit is added
        // whatever its frame is.
        if (index > 0 && hit.frame < 0)
            continue;
        const auto step = Add<BattleSeq_Hits>(cmds, startFrame + hit.frame);
        step->targetType = BattleSeq_Hits::ETarget::All;
        if (isIgnoreHitStop) {
            step->isIgnoreHitStop = true;
        } else {
            // A zero in the row switches that part off for this hit alone, so a row can, for
            // example, keep the sound of all three hits but shake the camera on the last.
            step->isIgnoreHitStop = hit.stop == 0;
            step->isIgnoreSE = hit.sound == 0;
            step->isIgnoreEffect = hit.effect == 0;
            step->isIgnoreShake = hit.shake == 0;
        }
        step->isIgnoreVoiceSource = true;
        // Besides the cry, this switch holds back the HUD update in _DamageEffect, so the later
        // hits do not refresh the target's HP again.
        step->isIgnoreVoiceTarget = index > 0;
    }
}

Result BattleSeq_Attack::UpdateFCMD(Ref<BattleObject> source, float)
{
    Steps cmds;
    Process(source, source.As<BattleUnit>(), cmds, frame, false);
    BattleFCMDWork* work = source->FCMDWork();
    if (cmds.empty() || !work)
        return Result::Ok;
    SortByFrame(cmds);
    // The idle goes in after the sort because it counts from the last step: with the last one at
    // frame 60 and an idle of 10 it lands at 70. Being last, it leaves the list sorted.
    if (const int idle = EndIdleFrame(); idle >= 1)
        Add<BattleSeq_Idle>(cmds, cmds.back()->frame + idle);
    // The sub-command carries the source and the performance it was built for, so its steps are
    // tied to this attacker and not to whoever else is acting in the same work.
    auto sub = std::make_shared<BattleFCMDSubCommand>();
    sub->cmds = std::move(cmds);
    sub->overrideSource = source;
    sub->overridePerf = source->PerfReq();
    work->subCmdList.push_back(std::move(sub));
    return Result::Ok;
}

void BattleSeq_Attack::ListFields(Fields& fields)
{
    BattleSeq_Base::ListFields(fields);
    FIELDS(fields, isIgnoreCamera, isIgnoreMove, isIgnoreHitStop, isIgnoreNotify, variationNo, moveLocation0,
           moveLocation1, chainUnitIndex, chainUnitMax, endIdleFrame);
}

// Callers start from silence and switch back on what they want. A new switch has to be added here
// too, or the voice-only step of an attack would begin to show that part.
void BattleSeq_Hits::IgnoreAll()
{
    isIgnoreHitStop = isIgnoreVoiceSource = isIgnoreVoiceTarget = isIgnoreSE = true;
    isIgnoreAnim = isIgnoreEffect = isIgnoreShake = isIgnoreBlur = true;
}

Ref<Transform> BattleSeq_Hits::GetTransform(const Ref<BattleObject>& obj, const std::string& name)
{
    if (!obj)
        return nullptr;
    if (!name.empty()) {
        // An inactive child counts as not found. An empty or unknown name ends at the object's own
        // transform, so a misspelt name shifts the place and does not give null.
        if (const Ref<GameObject> found = obj->GetGameObject()->FindDeep(name, Inactive::Skip))
            return found->GetTransform();
    }
    return obj->GetTransform();
}

namespace {

using Events = std::vector<std::shared_ptr<BtlEventArgs_Units>>;

// The damage pass, over this skill's hits: the hash is a miss when all missed, else the fixed hit kind or the first
// attribute's. False when the skill dealt no damage here.
bool ReadDamage(const Events& events, const BattlePerformance& perf, const std::string& hitName,
                BattleSeq_Hits::HitInfo& info)
{
    int hits = 0, misses = 0;
    GameDefine::EAttributeType attribute{};
    for (const auto& event : events) {
        const auto skillEvent = std::dynamic_pointer_cast<BtlEventArgs_Skill>(event);
        // Only damage dealt by the performance's own skill counts. Damage from another skill to
        // the same target would otherwise change the hit kind and the critical, big and counter
        // marks.
        if (!skillEvent || event->eventType != BtlEventType::UnitPostDamage || skillEvent->skill != perf.Skill)
            continue;
        ++hits;
        misses += skillEvent->IsMiss() ? 1 : 0;
        info.isCrit = info.isCrit || skillEvent->IsCrit();
        info.isBig = info.isBig || skillEvent->IsBig();
        info.isCounter = info.isCounter || skillEvent->IsCounter();
        if (attribute == GameDefine::EAttributeType{} && skillEvent->attrib != GameDefine::EAttributeType{})
            attribute = skillEvent->attrib;
    }
    if (hits == 0)
        return false;
    // One miss among three hits is still a hit; three out of three is a miss. A fixed hitName
    // replaces the attribute's kind but not a miss.
    if (misses == hits)
        info.hash = HitParam::HashMiss;
    else
        info.hash = hitName.empty() ? HashOfAttribute(attribute) : BattleDefine::StringToHash(hitName);
    return true;
}

// The token pass, over the tokens that are no plus effects: a miss when all were resisted, else a hit with the first
// begun token's ailment; no hash without such tokens.
void ReadTokens(const Events& events, BattleSeq_Hits::HitInfo& info)
{
    int tokens = 0, failed = 0;
    bool hasAilment = false;
    for (const auto& event : events) {
        const auto tokenEvent = std::dynamic_pointer_cast<BtlEventArgs_Token>(event);
        const bool isTokenEvent =
            event->eventType == BtlEventType::TokenFailed || event->eventType == BtlEventType::TokenBegin;
        if (!tokenEvent || !isTokenEvent)
            continue;
        // An event without a token still has to be judged, so its type then comes from the event's
        // trigger effect.
        const EBtlEffectType type =
            tokenEvent->token ? tokenEvent->token->EffectType() : tokenEvent->TrigerEffectType();
        if (BattleDefine::IsSkillEff_Plus(BattleOf(tokenEvent->target.Get(), tokenEvent->source.Get()), type))
            continue;
        ++tokens;
        if (event->eventType == BtlEventType::TokenFailed) {
            ++failed;
        } else if (!hasAilment) {
            hasAilment = true;
            info.ailment = type;
        }
    }
    // With two tokens, one resisted and one begun, this is a hit showing the begun one's ailment.
    // When both are resisted it is a miss, and the ailment stays unset.
    if (tokens > 0)
        info.hash = failed == tokens ? HitParam::HashMiss : HitParam::HashHit;
}

} // namespace

// Damage comes first: the tokens are read only when the skill dealt no damage to this target. An
// attack that also starts an ailment therefore shows as its damage, with the ailment left unset.
BattleSeq_Hits::HitInfo BattleSeq_Hits::CheckInfo(const Ref<BattleObject>& source,
                                                  const Ref<BattleObject>& target) const
{
    HitInfo info;
    const std::shared_ptr<BattlePerformance>& perf = source->PerfReq();
    if (!perf)
        return info;
    const Events events = EventsOn(*perf, target);
    if (!ReadDamage(events, *perf, hitName, info))
        ReadTokens(events, info);
    return info;
}

// What one hit on one target is shown with: the timing, the target's and the hit's parameters, the ailment's display
// entry when the hit began one, and the frame its list counts from.
struct BattleSeq_Hits::HitLook {
    // Lives for one Process call and owns none of the parameters it refers to. The timing is a
    // reference and is always there, while u, h and d may each be null and are tested before use.
    // Where d is set, its sound and effect replace those of h.
    const BattleSeqParam::TimingParam& t;
    const BattleSeqParam::UnitParam* u;
    const HitParam* h;
    const BattleSkillParam::SEDResParam* d;
    int s;
};

// Adds all that one hit shows on one target, or nothing when CheckInfo found no result. A source
// hitting itself gets the sound and the effect, but no reaction, shake, hit stop, blur or cry;
// when it misses itself it gets the sound and the voices without the dodge.
void BattleSeq_Hits::Process(const Ref<BattleObject>& source, const Ref<BattleObject>& target, Steps& cmds,
                             int startFrame) const
{
    const HitInfo info = CheckInfo(source, target);
    if (info.hash == 0)
        return;
    const HitLook look{
        .t = BattleSeqLookups::GetSeqParam_Timing(),
        .u = BattleSeqLookups::GetSeqParam_Unit(*target),
        .h = BattleSeqLookups::GetSeqParam_Hit(info.hash),
        .d = info.ailment != EBtlEffectType{} ? BattleSeqLookups::GetSkillParam_Sed(info.ailment) : nullptr,
        .s = startFrame,
    };
    const bool isMiss = info.hash == HitParam::HashMiss;
    const bool isSelf = target == source;

    _DamageSE(look, cmds);
    if (isMiss) {
        if (!isSelf)
            _DamageAnim(look, cmds, target, true);
        _DodgeVoices(look, cmds, source, target);
        return;
    }
    _DamageEffect(look, cmds, target);
    if (isSelf)
        return;
    _DamageAnim(look, cmds, target, false);
    _DamageOther(look, cmds);
    _DamageVoices(look, cmds, info, source, target);
}

void BattleSeq_Hits::_DamageSE(const HitLook& look, Steps& cmds) const
{
    if (isIgnoreSE || !look.h || look.h->se_cue.empty())
        return;
    // Each part of a hit has its own offset from the frame the hit counts from: with the hit at 40
    // and a sound offset of 2 the sound starts at 42.
    const auto se = Add<BattleSeq_SE>(cmds, look.s + look.t.hit_se_frame_ofs);
    se->bankName = look.d ? look.d->se0_bank : look.h->se_bank;
    se->cueName = look.d ? look.d->se0_cue : look.h->se_cue;
}

// A dodge for a miss; for a hit the hurt reaction, which a heal does without.
void BattleSeq_Hits::_DamageAnim(const HitLook& look, Steps& cmds, const Ref<BattleObject>& target, bool isMiss) const
{
    if (isIgnoreAnim || (!isMiss && look.h && look.h->codeHash == HitParam::HashHeal))
        return;
    const auto reaction = Add<BattleSeqImpl_Anim>(cmds, look.s + look.t.dmg_anim_frame_ofs);
    reaction->target = target;
    reaction->animType = isMiss ? EUnitAnimType::Dodge : EUnitAnimType::Damage;
}

// The hit's effect on the target; the target's HP on the HUD follows it, and its unit buttons shake at damage.
void BattleSeq_Hits::_DamageEffect(const HitLook& look, Steps& cmds, const Ref<BattleObject>& target) const
{
    const HitParam* h = look.h;
    // An ailment's entry replaces the hit's effect entirely. When the entry has no effect of its
    // own, the hit's is not used instead and the step is left out.
    const Asset<Template> effect = look.d ? look.d->res_eff0 : h ? h->eff_prefab : nullptr;
    if (isIgnoreEffect || !effect)
        return;
    const auto step = Add<BattleSeqImpl_Effect>(cmds, look.s + look.t.hit_eff_frame_ofs);
    step->prefab = effect;
    step->target = target;
    // Without d the effect can only have come from h, so h is not null where its eff_place is
    // read. A target without unit parameters gets the effect on its own transform.
    if (look.u)
        look.u->GetEffTr(look.d ? look.d->eff0_place : h->eff_place, target, step->boneTr, step->position,
                         step->rotation, step->scale);
    else
        step->boneTr = target->GetTransform();
    const Ref<BattleUnit> unit = target.As<BattleUnit>();
    // Later hits of an attack have this voice switch set: they play their effect again but leave
    // the unit button and the HP display alone.
    if (isIgnoreVoiceTarget || !unit)
        return;
    // These two calls act at once, while the steps are being built; they do not wait for the
    // effect's frame. Moving them into a step would change when the HUD reacts.
    if (BattlePresenter* stage = BattleSequencePlayer::Presenter()) {
        if (h && h->IsDamage())
            stage->ShakeUnitButton(*unit);
        stage->OnChangeHp(*unit, false);
    }
}

// Camera shake, hit stop and blur.
void BattleSeq_Hits::_DamageOther(const HitLook& look, Steps& cmds) const
{
    // The shake comes from the hit's row, so it varies with the kind of hit and needs that row.
    // Hit stop and blur come from the shared timing and are the same for all hits. A duration of
    // zero leaves the part out.
    const BattleSeqParam::TimingParam& t = look.t;
    const HitParam* h = look.h;
    if (!isIgnoreShake && h && h->cam_shake_duration > 0) {
        const auto shake = Add<BattleSeq_CameraShake>(cmds, look.s + t.cam_shake_frame_ofs);
        shake->duration = h->cam_shake_duration;
        shake->strength_xz = h->cam_shake_strength_xz;
        shake->strength_y = h->cam_shake_strength_y;
        shake->vibrato = h->cam_shake_vibrato;
        shake->randomness = h->cam_shake_randomness;
    }
    if (!isIgnoreHitStop && t.hit_stop_duration > 0)
        Add<BattleSeq_Pause>(cmds, look.s + t.hit_stop_frame_ofs)->duration = t.hit_stop_duration;
    if (!isIgnoreBlur && t.hit_blur_duration > 0) {
        Add<BattleSeq_Blur>(cmds, look.s + t.hit_blur_on_frame_ofs)->isOn = true;
        // The blur stays on until a step turns it off, so the two are added as a pair: with the
        // hit at 40, an offset of 3 and a duration of 5 it is on at 43 and off at 48.
        Add<BattleSeq_Blur>(cmds, look.s + t.hit_blur_on_frame_ofs + t.hit_blur_duration)->isOn = false;
    }
}

void BattleSeq_Hits::_DodgeVoices(const HitLook& look, Steps& cmds, const Ref<BattleObject>& source,
                                  const Ref<BattleObject>& target) const
{
    const int frame = look.s + look.t.dmg_voice_frame_ofs;
    if (!isIgnoreVoiceSource)
        AddVoice(cmds, frame, source, VoiceKind::Attack_Dodge);
    if (!isIgnoreVoiceTarget)
        AddVoice(cmds, frame, target, VoiceKind::Damage_Dodge);
}

// The attacker's cry (a counter's, a critical's, the pair's talk or the plain one) and the target's.
void BattleSeq_Hits::_DamageVoices(const HitLook& look, Steps& cmds, const HitInfo& info,
                                   const Ref<BattleObject>& source, const Ref<BattleObject>& target) const
{
    const int frame = look.s + look.t.dmg_voice_frame_ofs;
    if (!isIgnoreVoiceSource) {
        // A counter outranks a critical, and either one outranks the talk, which is not even
        // looked up then. The talk brings its own cue; the other kinds go without.
        const BattleSoundParam::TalkParam* talk = info.isCounter || info.isCrit ? nullptr : TalkOf(source, target);
        const VoiceKind kind = info.isCounter ? VoiceKind::Counter
                               : info.isCrit  ? VoiceKind::Attack_Critical
                               : talk         ? VoiceKind::Attack_Kakeai
                                              : VoiceKind::Attack_Default;
        AddVoice(cmds, frame, source, kind, talk ? talk->voice_id0 : std::string());
    }
    // The target's cry depends on the big mark alone, so a critical that is not big gets the
    // default one.
    if (!isIgnoreVoiceTarget)
        AddVoice(cmds, frame, target, info.isBig ? VoiceKind::Damage_Big : VoiceKind::Damage_Default);
}

Result BattleSeq_Hits::UpdateFCMD(Ref<BattleObject> source, float)
{
    Steps cmds;
    if (targetType == ETarget::Source) {
        if (const Ref<BattleUnit> unit = source.As<BattleUnit>())
            Process(source, unit, cmds, frame);
    } else if (targetType == ETarget::Target || targetType == ETarget::All) {
        const ETargetBase base = targetType == ETarget::All ? ETargetBase::All : ETargetBase::Target;
        // The loop walks its own copy of the targets, so a change to the performance's list while
        // steps are being built does not disturb it. Targets that are not units are passed over.
        for (const Ref<BattleObject>& target : Objects(*GetPerfTargets(source, base))) {
            if (target.As<BattleUnit>())
                Process(source, target, cmds, frame);
        }
    }
    BattleFCMDWork* work = source->FCMDWork();
    if (cmds.empty() || !work)
        return Result::Ok;
    SortByFrame(cmds);
    // The steps for all targets share one sub-command. Unlike an attack's, it names no source or
    // performance of its own.
    auto sub = std::make_shared<BattleFCMDSubCommand>();
    sub->cmds = std::move(cmds);
    work->subCmdList.push_back(std::move(sub));
    return Result::Ok;
}

void BattleSeq_Hits::ListFields(Fields& fields)
{
    BattleSeq_Base::ListFields(fields);
    FIELDS(fields, targetType, isIgnoreHitStop, isIgnoreVoiceSource, isIgnoreVoiceTarget, isIgnoreSE, isIgnoreAnim,
           isIgnoreEffect, isIgnoreShake, isIgnoreBlur, hitName);
}

// Index 0 is the lead and the partners follow from 1; an index out of range gives -1. If
// MaxMembers grows, the added places read as frame 0 until they get fields of their own.
int BattleSeq_Chain::GetHitFrame(int index) const
{
    const int frames[MaxMembers] = {hitFrame0, hitFrame1, hitFrame2, hitFrame3};
    return index >= 0 && index < MaxMembers ? frames[index] : -1;
}

int BattleSeq_Chain::SortFuncBySlot(const Ref<BattleUnit>& a, const Ref<BattleUnit>& b)
{
    return a->Slot() - b->Slot();
}

// Null without a unit or its battle animation store. Both callers then count with an offset of 0,
// so the chain is still built.
const BattleSeqParam::AtkParam* BattleSeq_Chain::GetAtkParam(const Ref<BattleUnit>& unit, int unitAnimNo)
{
    if (!unit)
        return nullptr;
    const std::shared_ptr<BattleUnitAnimStore> store = unit->GetAnimStore(BattleUnit::AnimStoreType::Battle);
    if (!store) {
        Log::Warning("no battle animstore:{0}", unit->GetGameObject()->Name());
        return nullptr;
    }
    // A chain asks for "atk_-1", which no row has: it gets the first attack row.
    const std::string clip = store->GetOverrideClipName(fmt::format("atk_{:02}", unitAnimNo), Ctrl::Unit);
    return BattleSeqLookups::GetSeqParam_Atk(clip);
}

namespace {

// A member's place and its attack, as the chain builds them.
void AddMemberSteps(Steps& cmds, const Ref<BattleUnit>& member, const Ref<BattleUnit>& target, int index, int count,
                    int placeFrame, int attackFrame, bool isIgnoreNotify)
{
    // The place is worked out now, while the steps are built, and stored as a fixed position and
    // rotation. Index and count must match those given to the attack below, or the member would
    // move back to a different place than the one it was put in.
    Vector3 position;
    Quaternion rotation;
    BattleSequencePlayer::GetFCMDPos(*member, ELocation::Chain_SourceBase, target, position, rotation, index, count);
    const auto place = Add<BattleSeq_SetPos>(cmds, placeFrame);
    place->posType = BattleSeq_SetPos::EPositionType::Direct;
    place->rotType = BattleSeq_SetPos::ERotationType::Direct;
    place->position = position;
    place->rotation = ToEulerAngles(rotation);
    const auto attack = Add<BattleSeq_Attack>(cmds, attackFrame);
    // The chain films all its members with one camera, opened in AddLeadSteps. A member's own
    // camera would take over from it and hide the others.
    attack->isIgnoreCamera = true;
    attack->isIgnoreHitStop = true;
    attack->moveLocation0 = ELocation::Chain_SourceBase;
    attack->moveLocation1 = ELocation::Chain_SourceAttack;
    attack->chainUnitIndex = index;
    attack->chainUnitMax = count;
    attack->endIdleFrame = BattleSeqLookups::GetSeqParam_Timing().chain_idle;
    attack->isIgnoreNotify = isIgnoreNotify;
}

// Takes the list by value so that callers can move theirs in, and sorts it here so that they may
// add steps in any order. The source and performance given here make the steps run as that member;
// the performance may be null for a partner without a child of its own.
void AddSubCommand(BattleFCMDWork& work, Steps cmds, Ref<BattleObject> source, std::shared_ptr<BattlePerformance> perf)
{
    SortByFrame(cmds);
    auto sub = std::make_shared<BattleFCMDSubCommand>();
    sub->cmds = std::move(cmds);
    sub->overrideSource = std::move(source);
    sub->overridePerf = std::move(perf);
    work.subCmdList.push_back(std::move(sub));
}

// The order's chain units, up to its first empty place.
std::vector<Ref<BattleUnit>> ChainPartners(const BattlePerformance& perf)
{
    std::vector<Ref<BattleUnit>> partners;
    if (perf.Order) {
        for (const Ref<BattleUnit>& unit : perf.Order->chainUnits) {
            if (!unit)
                break;
            partners.push_back(unit);
        }
    }
    return partners;
}

// The lead and its partners by slot: a member's chain index is its place here.
std::vector<Ref<BattleUnit>> MembersBySlot(const Ref<BattleUnit>& lead, const std::vector<Ref<BattleUnit>>& partners)
{
    std::vector<Ref<BattleUnit>> members{lead};
    members.insert(members.end(), partners.begin(), partners.end());
    // With the lead in slot 3 and partners in slots 1 and 5 the members stand as 1, 3, 5, and the
    // lead's chain index is 1, not 0.
    StableSort(members, &BattleSeq_Chain::SortFuncBySlot);
    return members;
}

int ChainIndexOf(const std::vector<Ref<BattleUnit>>& members, const Ref<BattleUnit>& unit)
{
    // The unit must be one of the members: for any other this gives the member count, which is no
    // place in the chain.
    return static_cast<int>(std::ranges::find(members, unit) - members.begin());
}

// The performance a partner's attack plays with: its own child of the chain's, the last one when there are several.
std::shared_ptr<BattlePerformance> ChildPerfOf(const BattlePerformance& perf, const Ref<BattleUnit>& unit)
{
    std::shared_ptr<BattlePerformance> childPerf;
    for (const auto& child : perf.ChildPerfs) {
        if (child && child->Source == Ref<BattleObject>(unit))
            childPerf = child;
    }
    return childPerf;
}

} // namespace

Result BattleSeq_Chain::UpdateFCMD(Ref<BattleObject> source, float)
{
    // Comes before the checks below, so the lock is lifted even when the chain cannot be built.
    if (BattlePresenter* stage = BattleSequencePlayer::Presenter(); stage && stage->Exists())
        stage->SetLockFF(false);
    const Ref<BattleUnit> lead = source.As<BattleUnit>();
    // A copy and not a reference, so the performance stays alive while the steps are built and its
    // ownership can be shared with the lead's sub-command.
    const std::shared_ptr<BattlePerformance> perf = source->PerfReq();
    BattleFCMDWork* work = source->FCMDWork();
    if (!lead || !perf || !work)
        return Result::Ok;
    const std::vector<Ref<BattleUnit>> partners = ChainPartners(*perf);
    // Two orders are in use from here on: partners keep the order of the chain, which decides
    // their hit frames, while members go by slot, which decides where they stand.
    const std::vector<Ref<BattleUnit>> members = MembersBySlot(lead, partners);
    const Ref<BattleUnit> target = MainTargetUnit(source);
    AddLeadSteps(*work, source, perf, members, target);
    AddPartnerSteps(*work, *perf, partners, members, target);
    return Result::Ok;
}

// The chain's camera opens ahead of the lead's attack by as much as the lead's voice comes before its first hit; all
// the members and the target are shown.
void BattleSeq_Chain::AddLeadSteps(BattleFCMDWork& work, const Ref<BattleObject>& source,
                                   const std::shared_ptr<BattlePerformance>& perf,
                                   const std::vector<Ref<BattleUnit>>& members, const Ref<BattleUnit>& target) const
{
    const Ref<BattleUnit> lead = source.As<BattleUnit>();
    Objects shown(members.begin(), members.end());
    if (target)
        shown.push_back(target);
    const int f = frame;
    const BattleSeqParam::AtkParam* leadParam = GetAtkParam(lead, -1);
    // Lines up the lead's voice so that, by this row, it comes hitFrame0 frames after the camera
    // opens. With hitFrame0 20 and hitv_00 12 the difference is 8: the camera opens at f - 8, the
    // attack starts at f and the voice falls at f + 12. With hitFrame0 5 it is -7: the camera
    // opens at f, the attack starts at f - 7 and the voice falls at f + 5.
    const int lead_d = hitFrame0 - (leadParam ? leadParam->hitv_00 : 0);
    Steps leadSteps;
    const int openFrame = lead_d >= 1 ? f - lead_d : f;
    const auto camera = Add<BattleSeq_Camera>(leadSteps, openFrame);
    camera->animType = ECamAnimType::SysChain;
    camera->baseLocation = ELocation::Chain_CameraOrigin;
    AddAdjust(leadSteps, openFrame, BattleSeq_AdjustAvatar::EMode::Scale);
    const auto disp = Add<BattleSeq_DispChara>(leadSteps, openFrame);
    disp->targetType = ETargetBase::All;
    disp->isDisp = true;
    disp->isForce = true;
    disp->directUnits = shown;
    const int count = static_cast<int>(members.size());
    AddMemberSteps(leadSteps, lead, target, ChainIndexOf(members, lead), count, f, lead_d < 0 ? f + lead_d : f, true);
    // The lead's own place and attack come after the camera, as built.
    AddSubCommand(work, std::move(leadSteps), source, perf);
}

// Each partner hits at its own hit frame of the chain; only the last one tells the HUD.
void BattleSeq_Chain::AddPartnerSteps(BattleFCMDWork& work, const BattlePerformance& perf,
                                      const std::vector<Ref<BattleUnit>>& partners,
                                      const std::vector<Ref<BattleUnit>>& members, const Ref<BattleUnit>& target) const
{
    const int f = frame;
    const int count = static_cast<int>(members.size());
    for (std::size_t i = 0; i < partners.size(); ++i) {
        const Ref<BattleUnit>& unit = partners[i];
        const BattleSeqParam::AtkParam* param = GetAtkParam(unit, -1);
        // Counts back from the hit so that it lands on the chain's frame: with f 100, a hit frame
        // of 30 and hit_00 18 the attack starts at 112 and hits at 130. The index is i + 1 because
        // 0 belongs to the lead. A long wind-up can put the start before f.
        const int attackFrame = f + GetHitFrame(static_cast<int>(i) + 1) - (param ? param->hit_00 : 0);
        Steps steps;
        AddMemberSteps(steps, unit, target, ChainIndexOf(members, unit), count, f, attackFrame,
                       i + 1 != partners.size());
        // A partner plays with its own child performance, since its hits are read from that one's
        // events and not from the lead's.
        AddSubCommand(work, std::move(steps), unit, ChildPerfOf(perf, unit));
    }
}

// A further hit frame has to be added both here and in GetHitFrame, which reads the same four
// fields by index.
void BattleSeq_Chain::ListFields(Fields& fields)
{
    BattleSeq_Base::ListFields(fields);
    FIELDS(fields, hitFrame0, hitFrame1, hitFrame2, hitFrame3);
}

} // namespace VQX::Battle
