#pragma once

#include "game/battle/presentation/BattleSeq_Base.h"

// The steps that animate units, move, place and scale them, and show or hide them.
namespace VQX::Battle {

class BattleSeq_Anim : public BattleSeq_Base {
public:
    enum class ETarget { Source = 0, Target = 1 };

    EUpdateResult UpdateFCMD(Ref<BattleObject> source, float curTime) override;
    void ListFields(Fields& fields) override;

    ETarget targetType = ETarget::Target;
    int targetNo = -1; // every target
    EUnitAnimType animType = EUnitAnimType::Idle;
    bool isResetStartTime = false;
};

// Built by the attack and hits steps. Damage and dodge play at once, outside the clock.
class BattleSeqImpl_Anim : public BattleSeq_Base {
public:
    EUpdateResult UpdateFCMD(Ref<BattleObject> source, float curTime) override;

    Ref<BattleObject> target;
    EUnitAnimType animType = EUnitAnimType::Idle;
};

class BattleSeq_Move : public BattleSeq_Base {
public:
    EUpdateResult UpdateFCMD(Ref<BattleObject> source, float curTime) override;
    void ListFields(Fields& fields) override;

    ELocation locationType = ELocation::SourceBase;
    int duration = 3;     // frames
    int durationRot = -1; // as `duration`
    int chainUnitIndex = -1;
    int chainUnitMax = -1;
    float ofsy = 0;
};

class BattleSeq_SetPos : public BattleSeq_Base {
public:
    enum class ETarget { Source = 0, Target = 1, All = 3 };
    enum class EPositionType { Invalid = 0, Direct = 1, SourceBaseOfs = 2, TargetBaseOfs = 3, DirectWithModelOf = 4 };
    enum class ERotationType { Invalid = 0, Direct = 1, SourceBaseOfs = 2, TargetBaseOfs = 3 };

    EUpdateResult UpdateFCMD(Ref<BattleObject> source, float curTime) override;
    void ListFields(Fields& fields) override;

    ETarget targetType = ETarget::Source;
    EPositionType posType = EPositionType::Invalid;
    ERotationType rotType = ERotationType::Invalid;
    Vector3 position{0};
    Vector3 rotation{0};

private:
    void Place(BattleObject& source, BattleUnit& unit) const;
};

class BattleSeq_SetScale : public BattleSeq_Base {
public:
    enum class ETarget { Source = 0 };

    EUpdateResult UpdateFCMD(Ref<BattleObject> source, float curTime) override;
    void ListFields(Fields& fields) override;

    ETarget targetType = ETarget::Source;
    Vector3 scale{0}; // a component of 0 or below: the unit's own scale
};

class BattleSeq_AdjustAvatar : public BattleSeq_Base {
public:
    enum class ETarget { Source = 0 };
    enum class EMode { Unscale = 0, Scale = 1, FromMotion = 2 };

    EUpdateResult UpdateFCMD(Ref<BattleObject> source, float curTime) override;
    void ListFields(Fields& fields) override;

    ETarget targetType = ETarget::Source;
    EMode mode = EMode::Unscale;
};

class BattleSeq_DispChara : public BattleSeq_Base {
public:
    using ETarget = ETargetBase;

    EUpdateResult UpdateFCMD(Ref<BattleObject> source, float curTime) override;
    void ListFields(Fields& fields) override;

    ETarget targetType = ETarget::Target;
    bool isDisp = false;
    ESourceCheck sourceCheck = ESourceCheck::NoCheck;
    BattleSeqFlagCheck flagCheck;
    bool isForce = false; // set by the chain step; not read in play
    Objects directUnits;
};

// Whether a step with a source check acts for this source.
bool PassesSourceCheck(BattleSeq_Base::ESourceCheck check, const BattleObject& source);

Engine::EnumNames NamesOf(BattleSeq_Anim::ETarget);
Engine::EnumNames NamesOf(BattleSeq_SetPos::ETarget);
Engine::EnumNames NamesOf(BattleSeq_SetPos::EPositionType);
Engine::EnumNames NamesOf(BattleSeq_SetPos::ERotationType);
Engine::EnumNames NamesOf(BattleSeq_AdjustAvatar::EMode);

} // namespace VQX::Battle
