/*
 * Declares the fighting unit of a battle with two small records it uses: the material sets of one
 * renderer and the player's command for the turn. Stat getters go through `ParamRead` or
 * `ResistanceRead`, while HP, slot, line and status tokens are forwarded to the owned status
 * object, so rules, AI and display read one source. Death, bench and targetable states are worked
 * out from those values on each call. Reactions and death run as tasks whose handles the unit
 * keeps, and the matching queries ask the handles. The status must exist before these getters are
 * used, since they dereference it without a test.
 */
#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Math.h"
#include "game/battle/handover/BattleData.h"
#include "game/battle/units/BattleObject.h"
#include "game/battle/units/BattleUnitParam.h"
#include "game/battle/units/BattleUnitStatus.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Animator;
class AnimatorController;
class Material;
class Projector;
class Renderer;
} // namespace Engine

namespace VQX {
class OstrelAvatarUnitParam;
class UserUnitCardData;
class SpringBone;
class SpringManager;
class AvatarRenderConfig;
} // namespace VQX

namespace VQX::Battle {

class BattleAnimEvent;
class BattleUnitAI;
class BattleUnitAnimStore;
class BtlPartyCharaDesc;
struct BtlDamageInfo;
struct BtlEventArgs_Skill;

// One renderer of a unit's model, with its own materials kept for the death dissolve's copies.
class BattleUnit;

// Elements sit by value in the unit's `chrRenderers`, so a pointer or reference to one holds only
// until that vector grows or is cleared.
class BattleUnitRendererElem {
public:
    void Init(Ref<Renderer> inRenderer);
    void _StoreOriginalMaterials();
    void CloneMaterials();
    void LoadOriginalMaterials();
    void RemoveClonedMaterials();
    void Dispose(bool isDestroyOriginalInstanceMaterial);

    Ref<Renderer> renderer;
    std::vector<Asset<Material>> originalMaterials; // empty until captured
    std::vector<Asset<Material>> clonedMaterials;

private:
    bool IsSkinned() const;
};

// The order of the values matters: `Chain0` to `Chain3` must stay consecutive and in slot order,
// because the helpers below use range tests and arithmetic on them. `Count` comes last and so
// equals the number of real values before it, 7 with `None` included.
enum class BattleUnitCmdSelType { None, Atk, Ohg, Chain0, Chain1, Chain2, Chain3, Count };

// A chain joins the attack of the ally on a slot of the unit buttons, and its kind counts up from `Chain0` by that
// slot; the HUD writes it, the orders read it.
constexpr bool IsChainCommand(BattleUnitCmdSelType type)
{
    // The values run None 0, Atk 1, Ohg 2, then Chain0 3 to Chain3 6, so this accepts 3 to 6 and
    // turns down `Count`, which is 7.
    return type >= BattleUnitCmdSelType::Chain0 && type <= BattleUnitCmdSelType::Chain3;
}

// None for a slot that no chain can name (the bench).
constexpr BattleUnitCmdSelType ChainCommandOf(int slot)
{
    // Taken from the enum, 6 - 3 + 1 = 4, so the limit follows if chains are added between the two
    // ends.
    constexpr int chains =
        static_cast<int>(BattleUnitCmdSelType::Chain3) - static_cast<int>(BattleUnitCmdSelType::Chain0) + 1;
    // Slot 2 gives 3 + 2 = 5, which is `Chain2`. Slots -1 and 4 fall outside 0 to 3 and give
    // `None`; without the test, slot 4 would turn into `Count`.
    return slot >= 0 && slot < chains
               ? static_cast<BattleUnitCmdSelType>(static_cast<int>(BattleUnitCmdSelType::Chain0) + slot)
               : BattleUnitCmdSelType::None;
}

// The slot of the ally whose attack a chain joins.
constexpr int ChainSlotOf(BattleUnitCmdSelType chain)
{
    // Undoes `ChainCommandOf`: `Chain2` gives 5 - 3 = 2. It does not check its input, so ask
    // `IsChainCommand` first; `Atk` would give -2, which is no slot.
    return static_cast<int>(chain) - static_cast<int>(BattleUnitCmdSelType::Chain0);
}

// The player's command for a unit this turn (`BattleUnit::CmdSelWork`).
struct BattleUnitCmdSelWork {
    BattleUnitCmdSelType type = BattleUnitCmdSelType::None;
    Ref<BattleUnit> MainTarget;
    int ChainCounter = 0;

    // Assigns a freshly built record, so a field added later is reset too, as long as it has a
    // default here.
    void Reset() { *this = {}; }
};

// A fighting unit, the player's or an enemy: its parameters, skills, status, gauge, targets and the actions it
// starts; its model, motions and voices.
class BattleUnit : public BattleObject {
public:
    using CmdSelType = BattleUnitCmdSelType;
    using CmdSelWork = BattleUnitCmdSelWork;
    enum class AnimStoreType { Battle, Enter, Victory, Chain };
    enum class EAvatarTransformOffset { Unscaled, Scaled, Zero };
    // The reactions a unit plays by itself (values of the sequence steps' animation kinds).
    enum class EUnitAnimType { Step = 8, Damage = 9, Death = 10, Dodge = 11, Break = 13, Reinforce = 1100, IdleOrBad };

    BattleUnit();
    ~BattleUnit() override;

    // Rules (Part of the battle units).
    void Init(std::shared_ptr<BtlPartyCharaDesc> inParam, const std::shared_ptr<BattleParty>& inParty);

    Ref<BattleFormation> Formation() const override;
    GameDefine::EAttributeType AttributeType() const override;
    const BattleSeqParam::UnitParam* SeqUnitParam() override;
    void Dispose() override;
    bool ConsumeGauge(int value, bool isApplyValue) override;
    bool RequestAct(EBattleActionType actionType, std::shared_ptr<BattlePerformance> req, float startTime) override;
    void SetDispChara(bool isDisp) override;
    bool GetVoiceCue(VoiceCue& out, BattleDefine::EVoiceType voiceType) override;
    // What she says as her command is asked for: near death, with an ally down, with a full gauge, or else plainly.
    BattleDefine::EVoiceType CommandVoice();
    bool IsMob() const override;

    // Dereferences the shared pointer without a test, so it needs a unit that has its data. Use
    // `DataPtr` where the data may be null or has to be kept alive beyond the unit.
    const BtlPartyCharaDesc& Data() const { return *data; }
    const std::shared_ptr<BtlPartyCharaDesc>& DataPtr() const { return data; }
    BattleUnitParam& Param() { return param; }
    // Everything below that reads HP, slot, line or tokens goes through this object, so none of it
    // may be called while `status` is null.
    BattleUnitStatus& Status() { return *status; }
    const BattleUnitStatus& Status() const { return *status; }

    // These getters are not const because `ParamRead` is not, so code that holds a const unit can
    // read its HP or slot but not its stats.
    int Off() { return ParamRead(EBtlParamName::Off); }
    int Def() { return ParamRead(EBtlParamName::Def); }
    int Phy() { return ParamRead(EBtlParamName::Phy); }
    int Men() { return ParamRead(EBtlParamName::Men); }
    int Life() { return ParamRead(EBtlParamName::Life); }
    int Agi() { return ParamRead(EBtlParamName::Agi); }
    int Con() { return ParamRead(EBtlParamName::Con); }
    int Dge() { return ParamRead(EBtlParamName::Dge); }
    int Cri() { return ParamRead(EBtlParamName::Cri); }
    int Ls() { return ParamRead(EBtlParamName::Ls); }
    int GiveAtkDmg() { return ParamRead(EBtlParamName::GiveAtkDmg); }
    int ResAtkDmg() { return ParamRead(EBtlParamName::ResAtkDmg); }
    int GiveOhgDmg() { return ParamRead(EBtlParamName::GiveOhgDmg); }
    int ResOhgDmg() { return ParamRead(EBtlParamName::ResOhgDmg); }
    // -1 where the base value is negative: the unit cannot resist at all.
    int ResPoison() { return ResistanceRead(EBtlParamName::ResPoison); }
    int ResBleed() { return ResistanceRead(EBtlParamName::ResBleed); }
    int ResBlkChn() { return ResistanceRead(EBtlParamName::ResBlkChn); }
    int ResParalysis() { return ResistanceRead(EBtlParamName::ResParalysis); }
    int ResBlkOhg() { return ResistanceRead(EBtlParamName::ResBlkOhg); }
    int ResBlind() { return ResistanceRead(EBtlParamName::ResBlind); }
    // Reads the key `ResOhgMinus`; it is the one getter of this group whose name differs from its
    // key, which matters when searching for uses of the parameter.
    int ResOhgDelay() { return ResistanceRead(EBtlParamName::ResOhgMinus); }
    int ResOhgStop() { return ResistanceRead(EBtlParamName::ResOhgStop); }
    int ResFreeze() { return ResistanceRead(EBtlParamName::ResFreeze); }
    int ParamRead(EBtlParamName name);

    int NowHp() const { return status->NowHp(); }
    // Clamped to 0..Life; a positive HP lets the model be shown again.
    void SetNowHp(int value);
    // A fraction, not a percentage: the AI compares it with a table value divided by 100, so a
    // limit of 30 means a rate below 0.3.
    float NowHpRate();
    int Slot() const { return status->Slot(); }
    void SetSlot(int value) { status->SetSlot(value); }
    GameDefine::ELine Line() const { return status->Line(); }
    void SetLine(GameDefine::ELine value) { status->SetLine(value); }
    // The line shown is kept apart from the line the rules use: `SetLine` writes to the status
    // only, so the two can differ until `SetDispLine` is called.
    GameDefine::ELine GetDispLine() const { return DispLine; }
    void SetDispLine(GameDefine::ELine value) { DispLine = value; }
    // Worked out from HP at each call, with no flag behind it, so a unit whose HP rises from 0 to
    // 1 stops being dead at once.
    bool IsDead() const { return NowHp() < 1; }
    bool IsBench() const { return Slot() == static_cast<int>(GameDefine::ESlot::SlotBench); }
    // Both conditions count: a unit at full HP on the bench is not targetable, nor is a fallen one
    // in the line.
    bool IsTargetable() const { return !IsDead() && !IsBench(); }
    bool IsLeader() const;
    bool IsFriend() const { return param.isFriend != 0; }
    bool IsImmortal() const { return isImmortal != 0; }
    void SetImmortal(bool value) { isImmortal = value ? 1 : 0; }
    // Stored separately from the HP test in `IsDead`. Changing HP does not follow from this call,
    // nor does this call look at HP, so the caller keeps the two in step.
    void SetDeadNotified(bool value) { isDeadNotifed = value; }
    bool IsDeadNotified() const { return isDeadNotifed; }
    bool IsBad() const;
    bool IsBlessing() const;
    // This and the four token tests after it ask the status anew each time, so the answer changes
    // as soon as a token is added or removed. The AI combines three of them, this one, paralysis
    // and freeze, to decide whether its acts stand still.
    bool IsBlkOhg() const { return status->ExistsToken(EBtlEffectType::BlkOhg); }
    bool IsBlkChn() const { return status->ExistsToken(EBtlEffectType::BlkChn); }
    bool IsBlkCounter() const { return status->ExistsToken(EBtlEffectType::BlkCounter); }
    bool IsParalysis() const { return status->ExistsToken(EBtlEffectType::Paralysis); }
    bool IsFreeze() const { return status->ExistsToken(EBtlEffectType::Freeze); }
    bool IsBerserk() const;
    GameDefine::EAffiliation Affiliation() const;
    std::string CardPictureMasterID() const;
    // A player unit's limit-break rows; empty for any other.
    LimitBreakList LimitBreaks() const;
    bool isOvraRare4LimitBreakMAX() const;
    // The rule of that mark for any card: rarity 4, broken past three times.
    static bool isRare4LimitBreakMAX(const UserUnitCardData& card);
    // Null for a unit without an AI, which callers must test for. The unit keeps ownership, so the
    // pointer must not outlive it.
    BattleUnitAI* AICtrl() const { return aiCtrl.get(); }
    // Null while the unit has no command record. Otherwise it points into the unit's own optional,
    // so it goes stale once that optional is emptied or the unit is destroyed.
    CmdSelWork* CmdSel() { return cmdSel ? &*cmdSel : nullptr; }

    void AddOhgGauge(int value);
    bool IsCommandInputable(bool isIgnoreBerserk);
    bool IsAttackableTarget(const BattleObject* target) const;
    std::vector<Ref<BattleObject>> GetAttackableTargets() const;
    Ref<BattleUnit> GetDefaultAttackTarget() const;
    std::shared_ptr<BtlSkillNx> GetAttackSkill() const;
    std::shared_ptr<BtlSkillNx> GetCounterSkill() const;
    std::string GetAttackSequence() const;
    std::string GetCounterSequence() const;
    bool RequestAction(std::shared_ptr<BattlePerformance> req, float startTime);

    // Taking a hit or a heal that the rules worked out (BattleUnitDamage.cpp). The hit's record gains the marks of
    // what happened (invincible, guts, big, revived); the event raised comes back, none for a refused heal.
    std::shared_ptr<BtlEventArgs_Skill> ApplyTakeDamage(int damage, BattleObject* source, BtlDamageInfo& damageInfo);
    std::shared_ptr<BtlEventArgs_Skill> ApplyTakeHeal(int healValue, BattleObject* healer, BtlDamageInfo* damageInfo,
                                                      bool isNoDispatch);
    // A raid boss's break for a counted hit, in hundredths of a point.
    static int BreakOfHit(int counted, int breakBase, int boostBreak);

    // Model and rendering.
    Task CreateModelCoroutine(std::optional<std::string> bodyCostumeID = {}, std::optional<std::string> acs1 = {},
                              std::optional<std::string> acs2 = {}, std::optional<std::string> acs3 = {},
                              std::optional<std::string> wep = {});
    // Judged by the transform alone: it turns true as soon as a model transform is set, and says
    // nothing about whether the model is shown, which is `IsDisp`.
    bool IsCreatedModel() const { return static_cast<bool>(modelTransform); }
    Ref<Transform> ModelTransform() const { return modelTransform; }
    void SetModelTransform(Ref<Transform> trModel);
    void SetModelTransform(Ref<Transform> trModel, float scaledOffsetY, float unscaledOffsetY);
    void ApplyModelScale(Vector3 inScale);
    void AdjustAvatarTransform(bool isUnscaled);
    void _adjustAvatarTransform_Offset(EAvatarTransformOffset mode);
    bool IsDisp() const { return isDisp; }
    Vector3 GetPlacementPos(int team, int inSlot, GameDefine::ELine line, bool isApplyModelOfs);
    Vector3 GetModelOfs(bool isBaseRot);
    // Which way the team faces in the unit's battle; 0 outside one.
    float GetBaseRotY(int team) const;
    Quaternion GetBaseRotYQuaternion(int team) const;
    void ResetPosition();
    void _setPosition(Vector3 nextPos);
    void ApplyRenderConfig(const AvatarRenderConfig* config);
    void CloneRenderMaterial();
    void LoadRenderMaterial();
    void SetMaterialValue(const std::string& prop, float t);
    static void SetLowerShader(Renderer* renderer);
    void SetBreak(bool flag);
    bool IsBreak() const { return isBreak; }
    void ResetBlendShape();
    void SetVisibleShadow(bool visible);
    const std::vector<BattleUnitRendererElem>& ChrRenderers() const { return chrRenderers; }

    // Motions, reactions and death.
    std::shared_ptr<BattleUnitAnimStore> SetupAnimCtrl(const std::string& motionMasterId, bool isConstruct);
    std::shared_ptr<BattleUnitAnimStore> GetAnimStore(AnimStoreType type);
    std::shared_ptr<BattleUnitAnimStore> GetAnimStore(const std::string& motionMasterId);
    std::shared_ptr<BattleUnitAnimStore> GetAnimStore(const AnimatorController* unitAnimCtrl);
    Asset<AnimatorController> GetAnimCtrl(AnimStoreType type, bool isCamera);
    Asset<AnimatorController> GetAnimCtrlFromMotionId(const std::string& motionMasterId, bool isCameraAnimc);
    Ref<Engine::Animator> Animator() const { return animator; }
    int GetAnimStateHashValue() const;
    void OnPrePlayAnim(int originalClipNameHash, const AnimatorController* runtimeAnimatorController,
                       int prevOriginalClipNameHash);
    bool PlayNotifyAnim(EUnitAnimType toAnimType, bool isCheck, std::shared_ptr<BtlEventArgs> inTriggerEvent);
    // There is no flag of its own: the answer is whatever the task handle reports, so code that
    // starts or stops the reaction has to go through that handle.
    bool IsPlayNotifyAnim() const { return static_cast<bool>(notifyAnimCoroutine); }
    void StartDeadCoroutine();
    bool IsPlayDeadCoroutine() const { return static_cast<bool>(deadMainCoroutine); }
    void SetBlockSwitchWaitAnim(bool isBlock);
    // Only arms a counter; nothing is reset inside this call. Two calls in a row leave 1, not 2,
    // so requests do not add up or lengthen the delay.
    void ResetSpring() { springManagerResetDelay = 1; }
    void SetNoLipsynch(bool value) { isNoLipsynch = value; }
    // Gives the animator the unit's battle controller back (after an action).
    void RestoreBattleAnimCtrl();

    std::vector<BattleData::boostData> boostDatas;
    int boostAttackNormal = 0;
    int boostAttackOhgi = 0;
    int boostDefenceNormal = 0;
    int boostDefenceOhgi = 0;
    int boostBreak = 0;
    std::shared_ptr<MASTER_DATA_SKILL_EFFECT> extraSkillEffect;
    int extraAddForceValue = 0;
    bool isAddToken = false;
    // Two flags where one bool could not do: with both false nothing is asked for, which a single
    // value could not tell apart from a request for false.
    bool isTrigAvatarAdjustTrue = false;
    bool isTrigAvatarAdjustFalse = false;

protected:
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    // Grants access to the private members below, so a change to one of them has to be checked
    // against that class as well.
    friend class BattleUnitModelSteps;

    int ResistanceRead(EBtlParamName name);
    int ApplyInvincibility(int damage, const BattleUnit* sourceUnit, BtlDamageInfo& damageInfo) const;
    void CountDamage(int damage, int prevHp, const BattleUnit* sourceUnit, const BtlDamageInfo& damageInfo);
    void AnswerSurvivedHit(BattleObject* source, BattleUnit* sourceUnit, const BtlDamageInfo& damageInfo);
    void _updateParams();
    void CreateSkills();
    void DescribeMotion(std::string motionId, std::string soundId) const;
    void RunAvatarAdjustRequests();

    // Model steps, in BattleUnitModel.cpp.
    void CreateEnemyModel(const std::string& modelId, const std::string& weaponId);
    // The names are taken by value so that the task owns them. A reference parameter could dangle
    // once the caller's statement has ended while the task is still suspended.
    Task CreateAvatarModel(std::string body, std::string acs1, std::string acs2, std::string acs3, std::string wep);
    void _PostBuildAvatar(Ref<GameObject> model, Asset<OstrelAvatarUnitParam> unitParam, float scaledOffsetY,
                          float unscaledOffsetY);
    void AttachWeapons(const Ref<GameObject>& model, const std::string& weaponId);
    void SpawnFootEffect(bool hasCostumeBody, const std::string& modelId);
    void InitRes();
    void _InitRes_Renderer();
    void InitSimpleShadow();
    void CreateSimpleShadow();
    void SetShadowSize(const Ref<GameObject>& shadow, const Ref<Transform>& parent);
    void InstallBattleController();
    void StartIdleOutOfPhase();

    // Motion steps, in BattleUnitMotion.cpp.
    Task NotifyAnimTask(EUnitAnimType toAnimType, std::shared_ptr<BtlEventArgs> inTriggerEvent);
    int NotifyAnimState(EUnitAnimType toAnimType);
    bool IsNotifyAnimPlayable(int state);
    Task NotifyMove(EUnitAnimType toAnimType, GameDefine::ELine fromLine, std::shared_ptr<BtlEventArgs> inTriggerEvent);
    Task FinishNotifyAnim(EUnitAnimType toAnimType, int state);
    void RequestLineVoice(GameDefine::ELine fromLine, const std::shared_ptr<BtlEventArgs>& trigger);
    Task GlideTo(Vector3 target, float delay);
    Task DeadMainTask();
    Task DeadDisolveTask(float delay, float duration);
    Task WaitSecondsWhileShown(float seconds);
    void ApplySpringBoneRow(const BattleSeqParam::SpringBoneParam& row);
    // Hands out a reference rather than a copy, so a caller should not hold on to it while the
    // bone lists may be rebuilt.
    const std::vector<Ref<SpringBone>>& SpringBonesOfSlot(int slotIndex, const std::string& boneName, int flag);
    void StepSpringBones();
    void SwitchWaitAnim();
    bool ResetLipsync();

    // Voices, in BattleUnitVoice.cpp.
    void CacheVoiceBanks();

    std::shared_ptr<BtlPartyCharaDesc> data;
    BattleUnitParam param;
    // Owned by this unit alone. The HP, slot, line and token getters above dereference it
    // unchecked.
    std::unique_ptr<BattleUnitStatus> status;
    float scaledAvatarFootOffsetY = 0;
    float unscaledAvatarFootOffsetY = 0;
    // Needed beside the two offsets because 0 is also a possible offset and so cannot mark them as
    // not yet set.
    bool isSetupFootOffset = false;
    GameDefine::ELine DispLine = GameDefine::ELine::Front;
    // `SetImmortal` stores 1 or 0, and `IsImmortal` takes any value other than 0 as true.
    EncInt isImmortal;
    const BattleSeqParam::UnitParam* cachedSeqParam = nullptr;
    // Kept beside the pointer because null alone cannot tell a lookup not yet made from one that
    // found nothing.
    bool isSeqParamFetched = false;
    bool isDeadNotifed = false;
    bool isBreak = false;
    // A shared pointer can be held with the type only forward-declared, as here; a unique pointer
    // with the default deleter would need the full type wherever it is destroyed.
    std::shared_ptr<BattleUnitAI> aiCtrl;
    Ref<Engine::Animator> animator;
    Ref<BattleAnimEvent> animEvent;
    std::vector<BattleUnitRendererElem> chrRenderers;
    std::vector<Ref<Projector>> ShadowProjector;
    // Starts at -1 with no reset asked for; `ResetSpring` sets it to 1. Keep -1 distinct from the
    // counting values, or a new unit would look as if a reset were pending.
    int springManagerResetDelay = -1;
    Ref<SpringManager> chrSpringManager;
    bool isDisp = false;
    Asset<OstrelAvatarUnitParam> AvatarUnitParam;
    std::vector<std::shared_ptr<BattleUnitAnimStore>> animStoreList;
    // Reaction, dissolve and death have a handle each, so one can be queried or stopped without
    // touching the others; `IsPlayNotifyAnim` and `IsPlayDeadCoroutine` look at different ones.
    TaskHandle notifyAnimCoroutine;
    TaskHandle deadDisolveCoroutine;
    TaskHandle deadMainCoroutine;
    // Empty by default, so `CmdSel` returns null until a record is put in. Resetting the record
    // with `Reset` keeps it present, while emptying the optional takes it away.
    std::optional<CmdSelWork> cmdSel;
    // One entry for each of four slots, 0 to 3. An unset optional differs from an empty list, so a
    // search that found no bones can be remembered as well as one that did.
    std::array<std::optional<std::vector<Ref<SpringBone>>>, 4> springBoneOnOffCaches;
    bool isNoLipsynch = false;
    Ref<Transform> modelTransform;
    Vector3 modelLocalOffset{};
    // Starts false, so a new unit is not blocked until `SetBlockSwitchWaitAnim` is called.
    bool isBlockSwitchWaitAnim = false;
    std::string cacheSoundBank_PL;
    std::string cacheSoundBank_CMN;
    std::string cacheSoundBank_WIN;
    std::string cacheSoundBank_ENT;
    std::string cacheSoundBank_LED;
    std::string cacheSoundIGVStr;
};

} // namespace VQX::Battle
