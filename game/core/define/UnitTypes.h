#pragma once

#include "engine/base/Math.h"
#include "game/Prelude.h"

#include <string_view>

namespace VQX::Battle {
enum class EBtlSkillType;
}

// The vocabulary of units, support cards, swords, skills and party slots.
namespace VQX::GameDefine {

// A character's school.
enum class EAffiliation {
    Invalid = -1,
    ETC,
    KMF,
    MNO,
    AKB,
    HIJ,
    OSF,
    ORG,
};

enum class EAttributeType {
    Invalid,
    Zan,
    Totu,
    Kai,
    Mu,
    Ten,
    Jin,
    Chi,
};

enum class EWeaponType {
    Invalid = -1,
    SWDTYPE_00,
    SWDTYPE_01,
    SWDTYPE_02,
    SWDTYPE_03,
    SWDTYPE_04,
    SWDTYPE_05,
    SWDTYPE_06,
    SWDTYPE_07,
    SWDTYPE_08,
    Num,
};

enum class EUnitParameterType {
    Invalid = -1,
    PRM_HP,
    PRM_OFF,
    PRM_DEF,
    PRM_PHY,
    PRM_MEN,
    PRM_AGI,
    PRM_CON,
    PRM_DGE,
    PRM_CRI,
    PRM_LS,
    PRM_RST_PSN,
    PRM_RST_HRT,
    PRM_RST_CMB,
    PRM_RST_PRZ,
    PRM_RST_OHG,
    PRM_RST_DRK,
    PRM_RST_OHG_MINUS,
    PRM_RST_OHG_STOP,
    PRM_RST_FRZ,
    PRM_GVE_ATKDMG,
    PRM_GVE_OHGDMG,
    PRM_RCV_ATKDMG,
    PRM_RCV_OHGDMG,
    PRM_NONE,
    Num,
};

enum class EUnitSpecialType {
    POW,
    DEF,
    SUP,
};

enum class EUnitLimitBreakParameterUpType {
    None = -1,
    LeaderSkillLevelNow = 1,
    OhgiSkillLevelMax,
    JingiSkillLevelNow,
    JingiSkillPlusUnlock,
    StatusUp,
    SpecialEffect,
    Num,
};

enum class ESupportParameterType {
    Sin,
    Gi,
    Tai,
    Num,
};

// What a support card is busy with.
enum class ESupportCondition {
    Free,
    Party_Preset,
    Expedition_Doing,
    Expedition_Wait,
};

enum class ESkillType {
    None = -1,
    Ohgi,
    Support,
    Jingi,
    Jingi_Plus,
    Leader,
    Sword,
    Amulet,
};

enum class ELine {
    Invalid = -1,
    Front,
    Back,
    Num,
};

enum class ESlot {
    Slot0,
    Slot1,
    Slot2,
    Slot3,
    SlotBench,
};

enum class EValueMode {
    Ratio,
    ActualValue,
};

enum class EReinforceSuccessType {
    Normal,
    Great,
    Super,
};

// An unknown keyword is `ETC`.
EAffiliation ConvAffiliationFromString(std::string_view keyword);
std::string_view ConvAffiliationStrIdFromType(EAffiliation affiliation);

// An unknown keyword is `Invalid`.
EAttributeType GetAttributeTypeFromString(std::string_view keyword);
Color GetOvraAttributeImageColor(EAttributeType attribute);

// An unknown keyword is `SWDTYPE_00`.
EWeaponType ConvWeaponTypeFromString(std::string_view keyword);

// An unknown keyword is `Invalid`.
EUnitParameterType ConvUnitParameterTypeFromString(std::string_view keyword);
// Empty for a parameter with no keyword. `PRM_NONE` is written "PRM_BLK", which does not read back.
std::string_view ConvUnitParameterTypeStrFromType(EUnitParameterType type);

// `None` for the battle's built-in skills.
ESkillType ConvCommonSkillTypeFromBtlSkillType(Battle::EBtlSkillType type);

} // namespace VQX::GameDefine
