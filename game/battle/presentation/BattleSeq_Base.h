#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/EnumNames.h"
#include "engine/base/KindList.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "game/Prelude.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace Engine {
class Animator;
class AnimatorController;
class Transform;
} // namespace Engine

namespace VQX::Battle {

class BattleFCMDWork;
class BattleObject;
class BattlePerformance;
class BattleUnit;
class BattleSeq_Base;

// The steps of one action's presentation, in play order. An empty entry is skipped.
class BattleSeqAsset : public Resource {
public:
    using Steps = std::vector<std::shared_ptr<BattleSeq_Base>>;

    const Steps& Components() const { return _Components.items; }
    Steps& Components() { return _Components.items; }

    void ListFields(Fields& fields);

    // Read from the asset's child elements, each named by its step kind.
    KindList<BattleSeq_Base> _Components;
};

// A flag test some steps carry. A slot outside the work's eight always passes.
struct BattleSeqFlagCheck {
    enum class ECmp { Or, And };
    enum class EFlagCheck { None, On, Off };

    static constexpr int FLAG_SLOTS = 8;

    bool Check(const BattleFCMDWork& work) const;

    void ListFields(Fields& fields);

    int slot = -1;
    bool isFlag = false;
};

// One step of a sequence: a record with the frame (1/30 s) at which it runs and the fields of its kind. The sequence
// player runs every kind through the four virtual operations.
class BattleSeq_Base {
public:
    enum class EUpdateResult { Ok, ResetCurFrame, Retry, AsynPlay };
    enum class ESourceCheck { NoCheck = -1, AllyOnly, EnemyOnly };
    enum class EUnitAnimType {
        Invalid = 0,
        Idle = 1,
        Attack = 2,
        Skill = 3,
        __Obsolete_DamageOrDeath = 4,
        __Obsolete_Jingi = 5,
        Enter = 6,
        Victory = 7,
        Step = 8,
        Damage = 9,
        Death = 10,
        Dodge = 11,
        Chain = 12,
        Break = 13,
        __Attack00 = 1024,
        __Attack01 = 1025,
        __Attack_End = 1025,
        __Reinforce = 1100,
        __IdleOrBad = 1101,
    };
    enum class ELocation {
        SourceBase,
        SourceAttack,
        SourceNow,
        Chain_SourceBase,
        Chain_SourceAttack,
        Chain_CameraOrigin
    };
    enum class ECamAnimType {
        Invalid = 0,
        Default = 1,
        Attack = 2,
        Skill = 3,
        Enter = 4,
        Victory = 5,
        Lose = 6,
        CommandSelect = 7,
        Chain = 8,
        SysChain = 9,
        __Attack00SEL = 1024,
        __Attack01SEL = 1025,
        __Chain00SEL = 1040,
        __Attack00_00 = 2048,
        __Attack00_01 = 2049,
        __Attack01_00 = 2050,
        __Attack01_01 = 2051,
        __SysAttack01 = 2052,
        __SysAttack15 = 2066,
    };
    enum class ETargetBase {
        Source = 0,
        Target = 1,
        Other = 2,
        All = 3,
        ExceptSource = 4,
        ChainWithoutSource = 90,
        PlayerTeamChara = 100,
        EnemyTeamChara = 101,
        TargetPartyCenter = 102,
        TargetLineCenter = 103,
        SourceTeamChara = 104,
        NSourceTeamChara = 105,
    };

    using Objects = std::vector<Ref<BattleObject>>;

    // Added to a step's effect number to make the tag of a battle effect.
    static constexpr int EFF_CTRLNO_BASE = 1000;

    virtual ~BattleSeq_Base() = default;

    // The loader runs these on every step of a sequence it registers, and before it lets one go.
    virtual bool InitData();
    virtual bool TermData();
    // Runs the step on the source at the sequence clock's time in seconds.
    virtual EUpdateResult UpdateFCMD(Ref<BattleObject> source, float curTime);
    // A task the player waits for before the next step; the base hands out none.
    virtual bool GetWaitObject(Ref<BattleObject> source, TaskHandle& obj);

    virtual void ListFields(Fields& fields);

    // Steps built while a sequence plays.
    template <class T>
    static std::shared_ptr<T> CreateSequenceInstance()
    {
        return std::make_shared<T>();
    }
    static std::shared_ptr<BattleSeqAsset::Steps> CreateCMDList();

    // Never null. For `Target` the performance's own list, so that a step that removes entries changes it.
    static std::shared_ptr<Objects> GetPerfTargets(const Ref<BattleObject>& source, ETargetBase targetType);

    // The state hash and controller that play an animation kind on a unit; false when its motion set has no clip.
    static bool GetAnimInfoForPlay(int& hash, Asset<AnimatorController>& controller, const Ref<BattleObject>& target,
                                   EUnitAnimType animType);
    // Plays the animation as a track of the source's work, sampled at once.
    static void ProcessAnim(const Ref<BattleObject>& source, const Ref<BattleObject>& target, EUnitAnimType animType,
                            bool isResetStartTime, float animStartTime, float animCurTime);
    static bool IsAnimPlayEnd(const Ref<BattleObject>& target, EUnitAnimType animType);
    // Starts the target's move track and puts it at the interpolated pose at once. Times in seconds.
    static void ProcessMove(const Ref<BattleObject>& source, const Ref<BattleObject>& target, float inDurationTime,
                            float inDurationRotTime, glm::vec3 inTargetPosition, glm::quat inTargetRotation,
                            float moveStartTime, float moveCurTime);

    int frame = 0;
    bool isInitialized = false;
};

Engine::EnumNames NamesOf(BattleSeq_Base::EUpdateResult);
Engine::EnumNames NamesOf(BattleSeq_Base::ESourceCheck);
Engine::EnumNames NamesOf(BattleSeq_Base::EUnitAnimType);
Engine::EnumNames NamesOf(BattleSeq_Base::ELocation);
Engine::EnumNames NamesOf(BattleSeq_Base::ECamAnimType);
Engine::EnumNames NamesOf(BattleSeq_Base::ETargetBase);

} // namespace VQX::Battle
