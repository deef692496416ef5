#pragma once

#include "game/core/define/UnitTypes.h"
#include "game/data/master/MasterFwd.h"
#include "game/data/player/PlayerFwd.h"

#include <array>

// Turns master rows and growth counters into the numbers that a unit fights with. Every figure on a screen, and every
// figure that a battle starts from, comes from here. The owning records build the elements; one that is made by
// default is empty and adds nothing.
namespace VQX::ParamCalculator {

// A unit card with her growth, and the skills that raise her parameters.
struct SUnitParamElement {
    // A party's leader, whose leader skills count, or one skill at a level.
    struct ParameterUpSkillInfo {
        bool IsLeaderUnit() const { return leaderUnit != nullptr; }
        bool IsParamUpSkill() const { return data != nullptr; }

        std::shared_ptr<MASTER_DATA_SKILL> data;
        int level = -1;
        std::shared_ptr<UserPartyUnitData> leaderUnit;
    };

    bool IsEmpty() const;
    bool IsParamUpSkillEmpty() const { return parameterUpSKillMasterList.empty(); }
    // Both do nothing for none.
    void AddLeaderUnit(std::shared_ptr<UserPartyUnitData> leader);
    void AddParamUpSkill(std::shared_ptr<MASTER_DATA_SKILL> skill, int level);

    std::shared_ptr<MASTER_DATA_UNIT_CARD> masterData;
    int baseUpCount = 0;
    MasterList<MASTER_DATA_UNIT_CARD_BOARD_PARAMETER> releaseBoardGridList;
    std::vector<ParameterUpSkillInfo> parameterUpSKillMasterList;
};

struct SWeaponParamElement {
    bool IsEmpty() const;

    std::shared_ptr<MASTER_DATA_WEAPON> masterData;
    int level = 1;
};

struct SAmuletParamElement {
    bool IsEmpty() const;

    std::shared_ptr<MASTER_DATA_AMULET> masterData;
};

// The panel that a unit stands on, and the formation's level.
struct SFormationParamElement {
    bool IsEmpty() const;

    std::shared_ptr<MASTER_DATA_FORMATION_EFFECT> effectMasterData;
    int level = 1;
};

struct SSupportParamElement {
    bool IsEmpty() const;

    std::shared_ptr<MASTER_DATA_SUPPORT_CARD> masterData;
    int level = 1;
};

// The league's bonuses for the unit's character.
struct SPveEffectOvraParamElement {
    bool IsEmpty() const { return effectMasterData.empty(); }

    MasterList<MASTER_DATA_PVE_EFFECT_OVRA> effectMasterData;
};

// What limit breaks add, per mille, to the parameters from `PRM_HP` to `PRM_MEN`. Other kinds have no rate.
class LimitBreakAddStatusElement {
public:
    void SetData(GameDefine::EUnitParameterType type, int rate);
    int GetData(GameDefine::EUnitParameterType type) const;

private:
    std::array<int, 5> rates{};
};

// A unit with all that she carries, and where she stands.
struct UnitLoadout {
    // Any of the four may be none.
    static UnitLoadout Create(const std::shared_ptr<UserUnitCardData>& unit,
                              const std::shared_ptr<UserWeaponData>& weapon,
                              const std::shared_ptr<UserAmuletData>& amulet,
                              const std::shared_ptr<UserUnitCardData>& equipUnit);

    SUnitParamElement unit;
    LimitBreakAddStatusElement limitBreak;
    SWeaponParamElement weapon;
    SAmuletParamElement amulet;
    SUnitParamElement equipUnit;
    std::shared_ptr<UserUnitCardData> equipUnitCard; // gives the limit breaks of the auxiliary unit
    SFormationParamElement formation;
    SPveEffectOvraParamElement pveEffect;
};

// What a panel raises, and by how much.
struct PanelEffect {
    GameDefine::EUnitParameterType type = GameDefine::EUnitParameterType::Invalid;
    int value = 0;
};

int CalcUnitBaseParameter(GameDefine::EUnitParameterType type, const SUnitParamElement& unit,
                          const LimitBreakAddStatusElement& limitBreak);
int CalcWeaponParameter(GameDefine::EUnitParameterType type, const SWeaponParamElement& weapon);
int CalcAmuletParameter(GameDefine::EUnitParameterType type, const SAmuletParamElement& amulet);
int CalcFormationParameter(GameDefine::EUnitParameterType type, const SFormationParamElement& formation);
PanelEffect CalcFormationParameter(const SFormationParamElement& formation);
// The share of an auxiliary unit, with the limit breaks of `card` where that is given.
int CalcEquipUnitParameter(GameDefine::EUnitParameterType type, const SUnitParamElement& equipUnit,
                           const std::shared_ptr<UserUnitCardData>& card);
int CalcPveOvraEffectParameter(GameDefine::EUnitParameterType type, int baseValue,
                               const SPveEffectOvraParamElement& pveEffect);

// The unit with her sword, amulet and auxiliary unit.
int CalcBasisUnitParameter(GameDefine::EUnitParameterType type, const UnitLoadout& loadout);
// That, with the league's bonus on it, and then the formation's share.
int CalcUnitParameter(GameDefine::EUnitParameterType type, const UnitLoadout& loadout);
// The league's bonus does not count.
int CalcCombatPower(const UnitLoadout& loadout);

int CalcSupportParameter(GameDefine::ESupportParameterType type, const SSupportParamElement& support);

} // namespace VQX::ParamCalculator
