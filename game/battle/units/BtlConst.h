#pragma once

#include "game/Prelude.h"

namespace VQX::Battle {
struct BattleTerms;
} // namespace VQX::Battle

// The battle's tuning values. Each has a default; at every battle start `Setup` takes those that the master data's
// integer properties give, and keeps them until the next `Setup` changes them.
namespace VQX::Battle::BtlConst {

void Setup();

int SupGaugeInit();
int SupGaugeMax();
int SupGaugeAddBase();
int SupGaugeAddRate();
// These three by the kind of battle that the terms give: PvE, else multi-raid, else the quest value.
int CritDmg(const BattleTerms& terms);
int AttribWinDmg(const BattleTerms& terms);
int AttribLoseDmg(const BattleTerms& terms);
int CritExecMin();
int CritExecMax();
// 2, 3 and 4 members; 0 for any other number.
int GetChainDamageRate(int no);
int HealValuePrm();
int DgeMin();
int DgeMax();
int StAliMin();
int StAliMax();
int DamgeCutParam();
int LeverageBeta();
int ParamUpRate();
int ParamDownRate();
int SourceDamageBottom();
int MinDmg();
int AgiCnv();
int BerserkPrioAttribWin();
int BerserkPrioFront();
int BerserkPrioLowerHp();
int AutoPrioAttribWin();
int AutoPrioFront();
int AutoPrioLowerHp();
int PvEPrioAttribWin();
int PvEPrioFront();
int PvEPrioLowerHp();
float BtlSpdHigh();
float BtlSpdVeryHigh();
int RaidBreakDamage();
int RaidBreakDamageUp();
int RaidBreakDamageDown();
// 0 outside the five weights.
int GetAIT(int index);

// Read from master data at every call.
int GetContinueZelvoMoney();

inline constexpr float NearDeathRate = 0.3f;
inline constexpr int TokenDurationMax = 9;
inline constexpr int TokenProlongMax = 3;
inline constexpr int LeverageDenom = 20;
inline constexpr int LeverageAlphaMin = 0;
inline constexpr int LeverageAlphaMax = 5;
inline constexpr float ParamUpRatePer = 0.1f;
inline constexpr float ParamDownRatePer = 0.1f;
inline constexpr int FinalDamageMin = 0;
inline constexpr int FinalDamageMax = 1000000;
inline constexpr int FinalParamMin = -65535;
inline constexpr int FinalParamMax = 65535;
inline constexpr int FinalLifeParamMin = 1;
inline constexpr int FinalLifeParamMax = 1000000000;
inline constexpr int percentDivide = 100;
inline constexpr int OhgiGaugeTurnAdd = 1;
inline constexpr float BtlSpdNormal = 1.0f;
inline constexpr int AITCount = 5;

// The blocks of effect types that skill resolution walks, first and last included.
inline constexpr int EBtlNxEffectType1_St = 100, EBtlNxEffectType1_Ed = 133;
inline constexpr int EBtlNxEffectType2_St = 200, EBtlNxEffectType2_Ed = 297;
inline constexpr int EBtlNxEffectType3_St = 300, EBtlNxEffectType3_Ed = 305;
inline constexpr int EBtlNxEffectType4_St = 400, EBtlNxEffectType4_Ed = 476;
inline constexpr int EBtlNxEffectType5_St = 500, EBtlNxEffectType5_Ed = 505;
inline constexpr int EBtlNxEffectType6_St = 600, EBtlNxEffectType6_Ed = 617;
inline constexpr int EBtlNxEffectType7_St = 700, EBtlNxEffectType7_Ed = 716;
inline constexpr int EBtlNxEffectType8_St = 800, EBtlNxEffectType8_Ed = 803;
inline constexpr int EBtlNxEffectType12_St = 1200, EBtlNxEffectType12_Ed = 1229;
inline constexpr int EBtlNxEffectType14_St = 1400, EBtlNxEffectType14_Ed = 1413;

} // namespace VQX::Battle::BtlConst
