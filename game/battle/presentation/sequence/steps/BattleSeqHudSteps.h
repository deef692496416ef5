/*
 * Declares steps whose public fields hold their settings and whose UpdateFCMD, where overridden,
 * applies them to the HUD. A BattleSeq_UIProduct raises or hides a production and ends at once; a
 * BattleSeq_WaitUI after it is what holds the sequence until the production is gone. Their two
 * enums number the same kinds differently (Start is 7 in one and 0 in the other), so values must
 * be mapped by name and not cast.
 */
#pragma once

#include "game/battle/presentation/BattleSeq_Base.h"
#include "game/core/define/EffectType.h"

// The steps that act on the HUD: production banners and cut-ins, token icons, and the wait for what the HUD shows.
namespace VQX::Battle {

// Polls: on every update it asks the presenter afresh through IsShown and keeps nothing between
// updates.
class BattleSeq_WaitUI : public BattleSeq_Base {
public:
    enum class EType {
        None = 0,
        OhgiCutIn = 1,
        SupportCutIn = 2,
        ChainCutIn = 3,
        DamageAndBuffPop = 4,
        Victory = 5,
        Lose = 6,
        Start = 7,
        SkillName = 8,
        Wave = 9,
        __REMOVED_Turn__ = 10,
    };

    EUpdateResult UpdateFCMD(Ref<BattleObject> source, float curTime) override;
    void ListFields(Fields& fields) override;

    // Static, so the question can be asked without a step at hand.
    static bool IsShown(EType type);

    EType type = EType::None;
};

class BattleSeq_Notify : public BattleSeq_Base {
public:
    EUpdateResult UpdateFCMD(Ref<BattleObject> source, float curTime) override;
    void ListFields(Fields& fields) override;

    bool isWithoutDmgReact = true;
    bool isIgnorePerfSkip = false;
};

class BattleSeq_UIProduct : public BattleSeq_Base {
public:
    enum class ProductType {
        Start = 0,
        Wave = 1,
        Ohgi = 2,
        SkillName = 3,
        Support = 4,
        Victory = 5,
        Lose = 6,
        // Removed kinds keep their numbers, so that Chain stays 9 and Pullout stays 12 for values
        // stored as numbers.
        __REMOVED_SupInc__ = 7,
        __REMOVED_SkillBase = 8,
        Chain = 9,
        __REMOVED_Turn__ = 10,
        __REMOVED_AutoSkill__ = 11,
        Pullout = 12,
    };

    EUpdateResult UpdateFCMD(Ref<BattleObject> source, float curTime) override;
    void ListFields(Fields& fields) override;

    ProductType productType = ProductType::Start;
    int duration = -1; // frames; below 0 until hidden
    // False means hide: a step left at its defaults hides the Start production and shows nothing.
    bool isOn = false;
};

// Refreshes the token icons of the displayed units it selects, either the source or the
// performance's targets.
class BattleSeq_UIBuffPop : public BattleSeq_Base {
public:
    enum class ETarget { Source = 0, Target = 1 };

    EUpdateResult UpdateFCMD(Ref<BattleObject> source, float curTime) override;
    void ListFields(Fields& fields) override;

    ETarget targetType = ETarget::Target;
    std::string boneName; // not read
    Vector3 offset{0};    // not read
};

// Carries what the editor fills; does nothing in play.
class BattleSeq_UIDamagePop : public BattleSeq_Base {
public:
    enum class EPopType { Damage = 0, Heal = 1 };
    enum class ETarget { Source = 0, Target = 1 };

    void ListFields(Fields& fields) override;

    EPopType popType = EPopType::Damage;
    ETarget targetType = ETarget::Target;
    int targetNo = -1;
    std::string boneName;
    Vector3 offset{0};
};

// Carries what the editor fills; does nothing in play.
class BattleSeq_UISkillData : public BattleSeq_Base {
public:
    void ListFields(Fields& fields) override;

    bool isOn = false;
};

// Carries a pop-up's description; nothing plays it.
class BattleSeqImpl_UIPop : public BattleSeq_Base {
public:
    enum class UIType { DamagePop = 0, BuffPop = 1 };
    // Bit positions for SetFlag and IsFlag, not masks: Resist is 3 and stands for the value 8 in
    // `flag`. Several can be set together.
    enum EFlagBits { Crit = 0, Miss = 1, Weak = 2, Resist = 3, Reflect = 4 };
    enum class EDamageTexType { Damage = 0, Heal = 1, Count = 2 };

    void SetFlag(int bit, bool isOn);
    bool IsFlag(int bit) const;

    UIType uiType = UIType::DamagePop;
    Ref<BattleObject> target;
    Ref<Transform> boneTr;
    Vector3 offset{0};
    // One bit per EFlagBits entry; 0 means none is set.
    int flag = 0;
    EBtlEffectType effType{};
    EDamageTexType damageTex = EDamageTexType::Damage;
};

Engine::EnumNames NamesOf(BattleSeq_WaitUI::EType);
Engine::EnumNames NamesOf(BattleSeq_UIProduct::ProductType);
Engine::EnumNames NamesOf(BattleSeq_UIBuffPop::ETarget);
Engine::EnumNames NamesOf(BattleSeq_UIDamagePop::EPopType);
Engine::EnumNames NamesOf(BattleSeq_UIDamagePop::ETarget);

} // namespace VQX::Battle
