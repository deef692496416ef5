#pragma once

#include "game/battle/presentation/BattleSeq_Base.h"
#include "game/core/define/EffectType.h"

#include <memory>
#include <string>
#include <vector>

// The steps that turn a resolved skill into a timed presentation: they build step lists at run time and hand them to
// the player as sub-commands.
namespace VQX::Battle {

class BattleUnit;
class BattleUnitAnimStore;
namespace BattleSeqParam {
struct AtkParam;
}

// A unit's normal attack: motion, moves, camera and hits from its attack motion's timing.
class BattleSeq_Attack : public BattleSeq_Base {
public:
    using Steps = BattleSeqAsset::Steps;

    EUpdateResult UpdateFCMD(Ref<BattleObject> source, float curTime) override;
    void ListFields(Fields& fields) override;

    void Process(const Ref<BattleObject>& source, const Ref<BattleUnit>& sourceUnit, Steps& cmds, int startFrame,
                 bool isResetStartTime) const;
    static EUnitAnimType ChooseUnitAnim(const BattleUnitAnimStore& animStore, std::string& overrideClipName);
    static ECamAnimType ChooseUnitCam(const BattleUnitAnimStore& animStore, EUnitAnimType animType);
    static std::string _MakeCamAnimName(int i, int j);
    static int GetCamAnimLen(const BattleUnitAnimStore& animStore, ECamAnimType camAnimType);
    int EndIdleFrame() const;

    bool isIgnoreCamera = false;
    bool isIgnoreMove = false;
    bool isIgnoreHitStop = false;
    bool isIgnoreNotify = true;
    int variationNo = -1; // not read in play
    ELocation moveLocation0 = ELocation::SourceBase;
    ELocation moveLocation1 = ELocation::SourceAttack;
    int chainUnitIndex = -1;
    int chainUnitMax = -1;
    int endIdleFrame = -1; // the timing's attack_idle

private:
    void AddCamera(const Ref<BattleObject>& source, BattleUnit& unit, const BattleUnitAnimStore& store,
                   EUnitAnimType attack, const BattleSeqParam::AtkParam* param, Steps& cmds, int startFrame) const;
    void AddMoves(BattleUnit& unit, const BattleSeqParam::AtkParam& p, Steps& cmds, int startFrame) const;
    void AddHits(const BattleSeqParam::AtkParam& p, Steps& cmds, int startFrame) const;
};

// What the performance did to each hit unit: sound, effect, reaction, shake, hit stop, blur and voices.
class BattleSeq_Hits : public BattleSeq_Base {
public:
    enum class ETarget { Source = 0, Target = 1, All = 3 };

    // What the events of a performance said of one target.
    struct HitInfo {
        int hash = 0; // 0: nothing to show
        bool isCrit = false;
        bool isBig = false;
        bool isCounter = false;
        EBtlEffectType ailment{};
    };

    EUpdateResult UpdateFCMD(Ref<BattleObject> source, float curTime) override;
    void ListFields(Fields& fields) override;

    void IgnoreAll();
    void Process(const Ref<BattleObject>& source, const Ref<BattleObject>& target, BattleSeqAsset::Steps& cmds,
                 int startFrame) const;
    HitInfo CheckInfo(const Ref<BattleObject>& source, const Ref<BattleObject>& target) const;
    static Ref<Transform> GetTransform(const Ref<BattleObject>& obj, const std::string& name);

    ETarget targetType = ETarget::Target;
    bool isIgnoreHitStop = false;
    bool isIgnoreVoiceSource = false;
    bool isIgnoreVoiceTarget = false;
    bool isIgnoreSE = false;
    bool isIgnoreAnim = false;
    bool isIgnoreEffect = false;
    bool isIgnoreShake = false;
    bool isIgnoreBlur = false;
    std::string hitName; // empty: by attribute

private:
    struct HitLook;
    using Steps = BattleSeqAsset::Steps;

    void _DamageSE(const HitLook& look, Steps& cmds) const;
    void _DamageAnim(const HitLook& look, Steps& cmds, const Ref<BattleObject>& target, bool isMiss) const;
    void _DamageEffect(const HitLook& look, Steps& cmds, const Ref<BattleObject>& target) const;
    void _DamageOther(const HitLook& look, Steps& cmds) const;
    void _DodgeVoices(const HitLook& look, Steps& cmds, const Ref<BattleObject>& source,
                      const Ref<BattleObject>& target) const;
    void _DamageVoices(const HitLook& look, Steps& cmds, const HitInfo& info, const Ref<BattleObject>& source,
                       const Ref<BattleObject>& target) const;
};

// A chain attack of up to four units around the enemy they hit together.
class BattleSeq_Chain : public BattleSeq_Base {
public:
    static constexpr int MaxMembers = 4;

    EUpdateResult UpdateFCMD(Ref<BattleObject> source, float curTime) override;
    void ListFields(Fields& fields) override;

    // -1 outside 0-3.
    int GetHitFrame(int index) const;
    static const BattleSeqParam::AtkParam* GetAtkParam(const Ref<BattleUnit>& unit, int unitAnimNo);
    static int SortFuncBySlot(const Ref<BattleUnit>& a, const Ref<BattleUnit>& b);

    int hitFrame0 = 22;
    int hitFrame1 = 33;
    int hitFrame2 = 44;
    int hitFrame3 = 55;

private:
    void AddLeadSteps(BattleFCMDWork& work, const Ref<BattleObject>& source,
                      const std::shared_ptr<BattlePerformance>& perf, const std::vector<Ref<BattleUnit>>& members,
                      const Ref<BattleUnit>& target) const;
    void AddPartnerSteps(BattleFCMDWork& work, const BattlePerformance& perf,
                         const std::vector<Ref<BattleUnit>>& partners, const std::vector<Ref<BattleUnit>>& members,
                         const Ref<BattleUnit>& target) const;
};

// Built lists run in frame order; equal frames keep the order they were built in.
int SortFunc(const std::shared_ptr<BattleSeq_Base>& left, const std::shared_ptr<BattleSeq_Base>& right);
void SortByFrame(BattleSeqAsset::Steps& cmds);

Engine::EnumNames NamesOf(BattleSeq_Hits::ETarget);

} // namespace VQX::Battle
