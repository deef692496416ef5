/*
 * Serves the battle's tuning numbers from one shared store. The store starts from the defaults in
 * `Tunables` and `AITDefaults`; `Setup` then lays the master data's properties over them, and the
 * getters read whatever stands there at the time of the call. A `Value` ties the parts together,
 * as the same index picks the key, the default and the stored number. Getters that take
 * `BattleTerms` choose among three stored values, and `GetContinueZelvoMoney` alone bypasses the
 * store.
 */
#include "game/battle/units/BtlConst.h"

#include "engine/base/PerRun.h"
#include "game/battle/units/BattleTerms.h"
#include "game/data/master/MasterLookups.h"

#include <fmt/format.h>

#include <array>
#include <string_view>

namespace VQX::Battle::BtlConst {
namespace {

// The overridable values, in the order `Setup` reads their keys.
enum Value {
    SupportGaugeInitial,
    SupportGaugeMax,
    SupportGaugeAddBase,
    SupportGaugeAddRate,
    CritDamageRate_Quest,
    CritDamageRate_vE,
    CritDamageRate_Raid,
    CritExecMinValue,
    CritExecMaxValue,
    AttribWin_Quest,
    AttribWin_vE,
    AttribWin_Raid,
    AttribLose_Quest,
    AttribLose_vE,
    AttribLose_Raid,
    ChainDamageRate2,
    ChainDamageRate3,
    ChainDamageRate4,
    CalcHealValueParam,
    DgeMinValue,
    DgeMaxValue,
    StAliMinValue,
    StAliMaxValue,
    DmgCutParam,
    LeverageBetaValue,
    ParamUpRateValue,
    ParamDownRateValue,
    SourceDamageBottomValue,
    MinDmgValue,
    AgiCnvValue,
    BerserkPrioAttribWinValue,
    BerserkPrioFrontValue,
    BerserkPrioLowerHpValue,
    AutoPrioAttribWinValue,
    AutoPrioFrontValue,
    AutoPrioLowerHpValue,
    PvEPrioAttribWinValue,
    PvEPrioFrontValue,
    PvEPrioLowerHpValue,
    BtlSpdHighValue,
    BtlSpdVeryHighValue,
    RaidBreakDamageValue,
    RaidBreakDamageUpValue,
    RaidBreakDamageDownValue,
    // Stays last, as it gives the size of both the table and the store.
    ValueCount,
};

struct Tunable {
    std::string_view key;
    int defaultValue;
};

// Row n belongs to the n-th `Value`, matched by position alone, so a new value needs its
// enumerator and its row at the same place. A surplus row does not compile, but a forgotten one
// does: the last entry is then left with an empty key and a default of 0.
constexpr std::array<Tunable, ValueCount> Tunables{{
    {"SupGaugeInit", 40},
    {"SupGaugeMax", 100},
    {"SupGaugeAddBase", 10},
    {"SupGaugeAddRate", 5},
    {"CriDmgRate_Q", 150},
    {"CriDmgRate_E", 100},
    {"CriDmgRate_R", 150},
    {"CriExecMin", 0},
    {"CriExecMax", 100},
    {"AttrWinRate_Q", 80},
    {"AttrWinRate_E", 40},
    {"AttrWinRate_R", 80},
    {"AttrLoseRate_Q", -50},
    {"AttrLoseRate_E", -50},
    {"AttrLoseRate_R", -50},
    {"ChnDmgRate_2", 5},
    {"ChnDmgRate_3", 10},
    {"ChnDmgRate_4", 20},
    {"HealValuePrm", 10},
    {"DgeMin", 0},
    {"DgeMax", 80},
    {"StAliMin", 0},
    {"StAliMax", 100},
    {"DamageCutPrm", 10},
    {"LeverageBeta", 2},
    {"ParamUpRate", 10},
    {"ParamDownRate", 10},
    {"SourceDamageBottom", 50},
    {"MinDmg", 5},
    {"AgiCnv", 50},
    {"BerserkPrioAttribWin", 60},
    {"BerserkPrioFront", 10},
    {"BerserkPrioLowerHp", 30},
    {"AutoPrioAttribWin", 60},
    {"AutoPrioFront", 10},
    {"AutoPrioLowerHp", 30},
    {"PvEPrioAttribWin", 60},
    {"PvEPrioFront", 10},
    {"PvEPrioLowerHp", 30},
    {"BtlSpdHigh", 150},
    {"BtlSpdVeryHigh", 300},
    {"Raid_BreakDamage", 100},
    {"Raid_BreakDamageUp", 50},
    {"Raid_BreakDamageDown", 0},
}};

// The defaults for the keys `AIT00` to `AIT04`, in that order.
constexpr std::array<int, AITCount> AITDefaults{2, 1, 1, 0, 0};
constexpr int DefaultContinueZelvoMoney = 100;
// The battle speeds are stored as whole percents and handed out as factors.
constexpr float PercentToScale = 100.0f;

// Filled with the defaults on construction, so an entry that `Setup` never overrides still has a
// usable number.
struct Values {
    Values()
    {
        for (int i = 0; i < ValueCount; ++i)
            values[i] = Tunables[i].defaultValue;
        for (int i = 0; i < AITCount; ++i)
            ait[i] = AITDefaults[i];
    }

    std::array<EncInt, ValueCount> values;
    std::array<EncInt, AITCount> ait;
};

// The values stay as the last `Setup` left them for the whole run.
PerRun<Values> tuning;

int Get(Value value)
{
    return tuning->values[value];
}

// PvE first, then multi-raid, then the quest value.
int ByMode(const BattleTerms& terms, Value quest, Value pve, Value raid)
{
    // A battle that is both PvE and multi-raid takes the PvE value.
    if (terms.IsPvE())
        return Get(pve);
    return Get(terms.IsMultiRaid() ? raid : quest);
}

} // namespace

// Overwrites only what the master data gives. A property that is absent leaves its entry as the
// previous `Setup` left it, which need not be the default: a `MinDmg` once set to 8 stays 8 when a
// later `Setup` finds no such key.
void Setup()
{
    for (int i = 0; i < ValueCount; ++i) {
        // Tests whether the property exists, not its number, so a property of 0 is taken as 0.
        if (const auto value = GameManager::GetMasterData_IntProperty(std::string(Tunables[i].key)))
            tuning->values[i] = *value;
    }
    for (int i = 0; i < AITCount; ++i) {
        // The index is padded to two digits, so 3 reads `AIT03`.
        if (const auto value = GameManager::GetMasterData_IntProperty(fmt::format("AIT{:02}", i)))
            tuning->ait[i] = *value;
    }
}

int SupGaugeInit()
{
    return Get(SupportGaugeInitial);
}
int SupGaugeMax()
{
    return Get(SupportGaugeMax);
}
int SupGaugeAddBase()
{
    return Get(SupportGaugeAddBase);
}
int SupGaugeAddRate()
{
    return Get(SupportGaugeAddRate);
}
// With the defaults this is 100 in PvE and 150 in the other modes.
int CritDmg(const BattleTerms& terms)
{
    return ByMode(terms, CritDamageRate_Quest, CritDamageRate_vE, CritDamageRate_Raid);
}
// The lower and upper bounds have separate keys, so overriding one in the master data leaves the
// other where it was.
int CritExecMin()
{
    return Get(CritExecMinValue);
}
int CritExecMax()
{
    return Get(CritExecMaxValue);
}
int AttribWinDmg(const BattleTerms& terms)
{
    return ByMode(terms, AttribWin_Quest, AttribWin_vE, AttribWin_Raid);
}
// The defaults are negative, -50 in each mode, and the sign is passed on to the caller.
int AttribLoseDmg(const BattleTerms& terms)
{
    return ByMode(terms, AttribLose_Quest, AttribLose_vE, AttribLose_Raid);
}

int GetChainDamageRate(int no)
{
    switch (no) {
    case 2:
        return Get(ChainDamageRate2);
    case 3:
        return Get(ChainDamageRate3);
    case 4:
        return Get(ChainDamageRate4);
    // A number above 4 does not fall back to the rate of 4: with the defaults, 4 gives 20 and 5
    // gives 0.
    default:
        return 0;
    }
}

int HealValuePrm()
{
    return Get(CalcHealValueParam);
}
int DgeMin()
{
    return Get(DgeMinValue);
}
int DgeMax()
{
    return Get(DgeMaxValue);
}
int StAliMin()
{
    return Get(StAliMinValue);
}
int StAliMax()
{
    return Get(StAliMaxValue);
}
// Reads the key `DamageCutPrm`, which is spelled differently from the getter.
int DamgeCutParam()
{
    return Get(DmgCutParam);
}
int LeverageBeta()
{
    return Get(LeverageBetaValue);
}
// An override moves this number only; the constant `ParamUpRatePer` in the header stays 0.1.
int ParamUpRate()
{
    return Get(ParamUpRateValue);
}
int ParamDownRate()
{
    return Get(ParamDownRateValue);
}
int SourceDamageBottom()
{
    return Get(SourceDamageBottomValue);
}
int MinDmg()
{
    return Get(MinDmgValue);
}
int AgiCnv()
{
    return Get(AgiCnvValue);
}
// The Berserk, Auto and PvE priorities share the defaults 60, 10 and 30 but have their own keys,
// so each set can be tuned without touching the others.
int BerserkPrioAttribWin()
{
    return Get(BerserkPrioAttribWinValue);
}
int BerserkPrioFront()
{
    return Get(BerserkPrioFrontValue);
}
int BerserkPrioLowerHp()
{
    return Get(BerserkPrioLowerHpValue);
}
int AutoPrioAttribWin()
{
    return Get(AutoPrioAttribWinValue);
}
int AutoPrioFront()
{
    return Get(AutoPrioFrontValue);
}
int AutoPrioLowerHp()
{
    return Get(AutoPrioLowerHpValue);
}
int PvEPrioAttribWin()
{
    return Get(PvEPrioAttribWinValue);
}
int PvEPrioFront()
{
    return Get(PvEPrioFrontValue);
}
int PvEPrioLowerHp()
{
    return Get(PvEPrioLowerHpValue);
}
// The default of 150 comes out as 1.5.
float BtlSpdHigh()
{
    return static_cast<float>(Get(BtlSpdHighValue)) / PercentToScale;
}
float BtlSpdVeryHigh()
{
    return static_cast<float>(Get(BtlSpdVeryHighValue)) / PercentToScale;
}
int RaidBreakDamage()
{
    return Get(RaidBreakDamageValue);
}
int RaidBreakDamageUp()
{
    return Get(RaidBreakDamageUpValue);
}
int RaidBreakDamageDown()
{
    return Get(RaidBreakDamageDownValue);
}

int GetAIT(int index)
{
    // The range is checked before the array is read, and the cast gives both branches the type
    // int.
    return index >= 0 && index < AITCount ? static_cast<int>(tuning->ait[index]) : 0;
}

int GetContinueZelvoMoney()
{
    // The fallback of 100 applies only when the property is absent; a property of 0 is returned as
    // 0.
    return GameManager::GetMasterData_IntProperty("BtlContinueZelvoMoney").value_or(DefaultContinueZelvoMoney);
}

} // namespace VQX::Battle::BtlConst
