#pragma once

#include "game/battle/presentation/BattleSeq_Base.h"

// The steps that hold a sequence until something has finished, stop or restart its clock, start the notifications and
// end it.
namespace VQX::Battle {

class BattleSeq_Pause : public BattleSeq_Base {
public:
    EUpdateResult UpdateFCMD(Ref<BattleObject> source, float curTime) override;
    void ListFields(Fields& fields) override;

    int duration = 3; // frames of hit stop
    ESourceCheck sourceCheck = ESourceCheck::NoCheck;
};

class BattleSeq_Wait : public BattleSeq_Base {
public:
    EUpdateResult UpdateFCMD(Ref<BattleObject> source, float curTime) override;
    void ListFields(Fields& fields) override;

    // Whether the animation on the main camera's rig (or its own animator) has played to its end.
    static bool IsCameraAnimEnd();

    EUnitAnimType animType = EUnitAnimType::Invalid;
    bool isWaitCameraAnim = false;
    bool isWaitFade = false;
    bool isWaitCutscene = false;
};

class BattleSeq_WaitAnim : public BattleSeq_Base {
public:
    EUpdateResult UpdateFCMD(Ref<BattleObject> source, float curTime) override;
    void ListFields(Fields& fields) override;

    EUnitAnimType animType = EUnitAnimType::Invalid;
};

class BattleSeq_WaitCmd : public BattleSeq_Base {
public:
    EUpdateResult UpdateFCMD(Ref<BattleObject> source, float curTime) override;
};

class BattleSeq_WaitMove : public BattleSeq_Base {
public:
    EUpdateResult UpdateFCMD(Ref<BattleObject> source, float curTime) override;
};

class BattleSeq_Notify : public BattleSeq_Base {
public:
    EUpdateResult UpdateFCMD(Ref<BattleObject> source, float curTime) override;
    void ListFields(Fields& fields) override;

    bool isWithoutDmgReact = true;
    bool isIgnorePerfSkip = false;
};

// Present in assets; no effect in play.
class BattleSeq_Flag : public BattleSeq_Base {
public:
    enum class Type { Set = 0, Rand = 1, TargetDeath = 2, ExistsObstacle = 3, CmpSlotByValue = 4 };

    void ListFields(Fields& fields) override;

    Type type = Type::Rand;
    bool isInvert = false;
    int flagSlot = 0;
    BattleSeqFlagCheck::ECmp cmp = BattleSeqFlagCheck::ECmp::And;
    int value = 0;
};

// Present in assets; no effect in play.
class BattleSeq_BG : public BattleSeq_Base {
public:
    enum class BGOp { Invalid = -1, DispOnMatBlack = 0, DispOffMatBlack = 1 };

    void ListFields(Fields& fields) override;

    BGOp op = BGOp::Invalid;
};

// Present in assets; no effect in play.
class BattleSeq_ChangeLine : public BattleSeq_Base {
public:
    enum class ETarget { Target = 1 };

    void ListFields(Fields& fields) override;

    ETarget targetType = ETarget::Target;
};

// Closes a built list, so that its sub-command lasts until this frame.
class BattleSeq_Idle : public BattleSeq_Base {};

class BattleSeq_ResetFrame : public BattleSeq_Base {
public:
    EUpdateResult UpdateFCMD(Ref<BattleObject> source, float curTime) override;

    // Rebases the source's tracks and sub-commands so that they go on without a jump when the clock restarts at 0.
    static void Process(const Ref<BattleObject>& source, float curTime);
};

class BattleSeq_RegainCtrl : public BattleSeq_Base {
public:
    EUpdateResult UpdateFCMD(Ref<BattleObject> source, float curTime) override;
};

class BattleSeq_End : public BattleSeq_Base {
public:
    EUpdateResult UpdateFCMD(Ref<BattleObject> source, float curTime) override;
};

class BattleSeqSys_ResetPos : public BattleSeq_Base {
public:
    enum class ETarget { PlayerTeamChara = 100, EnemyTeamChara = 101 };

    EUpdateResult UpdateFCMD(Ref<BattleObject> source, float curTime) override;
    void ListFields(Fields& fields) override;

    ETarget target = ETarget::PlayerTeamChara;
};

class BattleSeqSys_DebugMessage : public BattleSeq_Base {
public:
    enum class EParam { NoGauge = 0, NoTarget = 1 };

    EUpdateResult UpdateFCMD(Ref<BattleObject> source, float curTime) override;
    void ListFields(Fields& fields) override;

    EParam param = EParam::NoGauge;
    int dispTime = 30; // not read in play
};

// Present in assets; no effect in play.
class BattleSeqSys_SetDispChara : public BattleSeq_Base {};

Engine::EnumNames NamesOf(BattleSeq_Flag::Type);
Engine::EnumNames NamesOf(BattleSeq_BG::BGOp);
Engine::EnumNames NamesOf(BattleSeq_ChangeLine::ETarget);
Engine::EnumNames NamesOf(BattleSeqSys_ResetPos::ETarget);
Engine::EnumNames NamesOf(BattleSeqSys_DebugMessage::EParam);

} // namespace VQX::Battle
