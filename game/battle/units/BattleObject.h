#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Task.h"
#include "game/Prelude.h"
#include "game/battle/units/BattleFlowTypes.h"
#include "game/core/define/SkillTypes.h"
#include "game/core/define/UnitTypes.h"
#include "game/data/master/MasterFwd.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VQX {
class AvatarRenderConfig;
}

namespace VQX::Battle {

class BattleFCMDWork;
class BattleParty;
class BattleUnit;
class BattlePerformance;
class BattleCourse;
struct BattleTerms;
class BattleState;
struct BtlEventArgs;
class BtlSkillNx;
class BattleFormation;

// The sequence parameters (a resource of the presentation).
namespace BattleSeqParam {
struct UnitParam;
struct SpringBoneParam;
} // namespace BattleSeqParam

namespace BattleDefine {
enum class EVoiceType;
}

// What an action plays, as an object tells its sequence work area before the sequence starts. A field left unset keeps
// what the work has.
struct PlayedAction {
    std::optional<std::string> sourceMasterId;
    std::optional<std::shared_ptr<MASTER_DATA_SKILL>> skill;
    std::optional<std::string> motionId;
    std::optional<std::string> soundId;
};

// A voice's bank and cue, as a battle object answers for one occasion.
struct VoiceCue {
    std::string bank;
    std::string cue;
};

// Every participant of a battle: a unit, a support card, the navigator, a formation place. It owns its skills,
// belongs to one party and acts out one performance at a time through the sequence player.
class BattleObject : public Component {
public:
    static constexpr int SkillCapacity = 32;

    // Formation (read): the formation place the object stands on; none for anything but a unit.
    virtual Ref<BattleFormation> Formation() const { return nullptr; }
    virtual GameDefine::EAttributeType AttributeType() const { return GameDefine::EAttributeType::Mu; }
    // The sequence parameters of a unit; none for other objects.
    virtual const BattleSeqParam::UnitParam* SeqUnitParam() { return nullptr; }
    virtual void Dispose() {}
    virtual bool ConsumeGauge(int value, bool isApplyValue);
    virtual bool RequestAct(EBattleActionType actionType, std::shared_ptr<BattlePerformance> req, float startTime);
    virtual void ResetPostProc(bool isSetDone);
    virtual void SetDispChara(bool /*isDisp*/) {}
    // False, with both texts empty, for an occasion the object has no voice for.
    virtual bool GetVoiceCue(VoiceCue& out, BattleDefine::EVoiceType voiceType);
    virtual bool IsMob() const { return false; }

    // The battle owns the parties; an object only points back.
    std::shared_ptr<BattleParty> Party() const { return party.lock(); }
    void SetParty(const std::shared_ptr<BattleParty>& inParty) { party = inParty; }
    // The battle the object fights in, through its party; none for an object made on its own.
    BattleState* Battle() const;
    // What takes up the events and orders that the object raises: its battle's course, or none.
    BattleCourse* Course() const;
    // What its battle is fought under; the defaults for an object made on its own.
    const BattleTerms& Terms() const;
    // -1 without a party.
    int Team() const;
    bool IsClientTeam() const;
    int CtrlNo() const { return ctrlNo; }
    void SetCtrlNo(int no) { ctrlNo = no; }
    const std::shared_ptr<BattlePerformance>& PerfReq() const { return perfRequest; }
    bool IsIdle() const { return !perfRequest && !runningCoroutine; }

    // Skills, in the order they were made.
    const std::shared_ptr<BtlSkillNx>& NewSkill(std::shared_ptr<MASTER_DATA_SKILL> row, int level,
                                                const LimitBreakList& limitBreaks);
    int SkillCount() const { return static_cast<int>(skills.size()); }
    std::shared_ptr<BtlSkillNx> GetSkill(int index) const;
    int GetSkillIndex(const BtlSkillNx* skill) const;
    int GetSkillIndexBy(const std::string& masterId) const;
    int GetSkillIndexBy(EBtlSkillType skillType) const;
    std::shared_ptr<BtlSkillNx> GetSkillBy(const std::string& masterId) const;
    std::shared_ptr<BtlSkillNx> GetSkillBy(EBtlSkillType skillType) const;
    void GetSkillsBy(std::vector<std::shared_ptr<BtlSkillNx>>* results,
                     const std::function<bool(const BtlSkillNx&)>& condition) const;
    // Offers the event to every skill in order.
    void HandleEvent(BtlEventArgs& args);

    // The sequence work area (Part of the sequence player): made once, with cutscene data when asked.
    void NewFCMDWork(bool isNeedCutsceneWork);
    // The work of the held performance's parent source when there is a parent, else the object's own.
    BattleFCMDWork* FCMDWork() const;
    BattleFCMDWork* OwnFCMDWork() const { return fcmdWork.get(); }
    const std::shared_ptr<BattleFCMDWork>& OwnFCMDWorkShared() const { return fcmdWork; }
    // Lends the object another performance while a chain member's steps run; returns the one it held.
    std::shared_ptr<BattlePerformance> SwapPerfReq(std::shared_ptr<BattlePerformance> req)
    {
        std::swap(req, perfRequest);
        return req;
    }

    // Plays a sequence for the held performance; ends through `ResetPostProc(true)` when there is no such sequence.
    Task ProcFCMD(std::string sequenceName, float startTime);
    // A chain attack, which the order generator starts: false while a performance is pending.
    bool RequestRenkei(std::shared_ptr<BattlePerformance> req, float startTime);

protected:
    void OnLateUpdate() override;

    // Tells the current sequence work (`FCMDWork`) which skill the action plays; none clears it.
    void DescribeSkill(std::shared_ptr<MASTER_DATA_SKILL> row) const;
    // Tells the current sequence work what the action plays; nothing without one.
    void DescribeAction(const PlayedAction& action) const;
    // Starts the sequence player for `req` and keeps its task.
    void StartSequence(std::shared_ptr<BattlePerformance> req, const std::string& sequenceName, float startTime);

    std::vector<std::shared_ptr<BtlSkillNx>> skills;
    std::weak_ptr<BattleParty> party;
    std::shared_ptr<BattlePerformance> perfRequest;
    TaskHandle runningCoroutine;
    std::shared_ptr<BattleFCMDWork> fcmdWork;
    int ctrlNo = -1;
};

// What units ask of the battle's presentation. Installed once as the library loads; each may be absent, and the unit
// then goes without.
struct BattleObjectPresentation {
    std::function<const BattleSeqParam::UnitParam*(BattleObject& object)> unitParam;
    std::function<const BattleSeqParam::SpringBoneParam*(int clipNameHash)> springBoneParam;
    std::function<void(const std::string& bank, const std::string& cue)> playSE;
    std::function<void()> playStepSE;
    // A cue on a channel, at most once a frame for the same cue of the same bank.
    std::function<void(const std::string& bank, const std::string& cue, int channel)> playSound;
    std::function<void(BattleDefine::EVoiceType voiceType, BattleObject& speaker)> playVoice;
    // The battle camera plays its idle animation (a unit's foot effect shows only then).
    std::function<bool()> isCameraPlayBase;
    std::function<const AvatarRenderConfig*()> renderConfig;
    // The unit's simple shadow under that parent; none without the battle's shadow.
    std::function<Ref<GameObject>(const Ref<GameObject>& parent)> instantiateShadow;
    // The unit's tokens have changed: their icons follow.
    std::function<void(const Ref<BattleUnit>& unit)> updateTokens;
    // A loaded asset of the battle's registry; none for a code it has not loaded.
    std::function<Asset<Resource>(std::string_view code)> loadedAsset;

    // The sequence player, which plays an object's performances in its sequence work area. Without it an object's
    // actions end at once, as for a sequence that does not exist.
    std::function<std::shared_ptr<BattleFCMDWork>(bool isNeedCutsceneWork)> newSequenceWork;
    std::function<Task(Ref<BattleObject> object, std::string sequenceName, float startTime)> playSequence;
    std::function<void(BattleObject& object)> resetSequenceWork;
    std::function<void(BattleObject& object)> lateSequenceStep;
    std::function<void(BattleFCMDWork& work, const PlayedAction& action)> describeAction;
};
// The installed presentation, for the battle objects' own files.
const BattleObjectPresentation& GetBattleObjectPresentation();
void InstallBattleObjectPresentation(BattleObjectPresentation presentation);
// The battle that the first of the objects fights in, and that battle's course; none when neither fights in one.
BattleState* BattleOf(const BattleObject* object, const BattleObject* other = nullptr);
BattleCourse* CourseOf(const BattleObject* object, const BattleObject* other = nullptr);
const BattleTerms& TermsOf(const BattleObject* object, const BattleObject* other = nullptr);

} // namespace VQX::Battle
