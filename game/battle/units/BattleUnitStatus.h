#pragma once

#include "game/Prelude.h"
#include "game/battle/units/BattleUnitParam.h"
#include "game/core/Obscured.h"
#include "game/core/define/EffectType.h"
#include "game/core/define/SkillTypes.h"
#include "game/core/define/UnitTypes.h"

#include <memory>
#include <vector>

namespace VQX::Battle {

class BattleObject;
class BattleState;
class BattleUnit;
class BtlEffectToken;
class BtlPartyCharaDesc;

// The changing state of one unit in battle: HP, special gauge, place, the cache of its final parameters and the
// effect tokens on it, at most one of each effect type.
class BattleUnitStatus {
public:
    using TokenList = std::vector<std::shared_ptr<BtlEffectToken>>;

    explicit BattleUnitStatus(BattleUnit& owner) : unit(&owner) {}

    void Init(const BtlPartyCharaDesc& inParam, int skillNum);

    // Stored as given; the unit clamps.
    int NowHp() const { return nowHp; }
    void SetNowHp(int value) { nowHp = value; }
    int NowGauge() const { return nowGauge; }
    // Clamped to 0..MaxGauge.
    void SetNowGauge(int value);
    int MaxGauge() const;
    int Slot() const { return slot; }
    void SetSlot(int value);
    GameDefine::ELine Line() const { return static_cast<GameDefine::ELine>(line.value()); }
    void SetLine(GameDefine::ELine value);

    const TokenList& EffectTokens() const { return effectTokens; }
    // Every token taken off since the last turn end, in that order.
    const TokenList& RemoveTokens() const { return removeTokens; }
    void ClearRemoveTokens() { removeTokens.clear(); }

    int GetTokenIndex(EBtlEffectType type) const;
    std::shared_ptr<BtlEffectToken> GetTokenFromType(EBtlEffectType type) const;
    bool ExistsToken(EBtlEffectType type) const { return GetTokenIndex(type) >= 0; }
    bool ExistsToken(const BtlEffectToken* token) const;
    bool IsAppliableToken(EBtlEffectType /*type*/, int /*forceValue*/) const { return true; }
    bool IsAnyStAli() const;
    bool IsAnyBuff() const;
    bool IsAnyDebuff() const;

    // A newer token of a type replaces the older one; one that cannot be removed blocks its type.
    bool AddEffectToken(std::shared_ptr<BtlEffectToken> token);
    bool RemoveEffectToken(EBtlEffectType type, bool isForce);
    // Runs down the tokens of that timing; true when one ran out.
    bool ProgressToken(int progress, EBtlSklTokenDuration inWhatTiming);
    // What the special gauge gains at the end of a turn: 1, and 1 and 2 more for the two charge tokens; none while a
    // token stops it.
    int TurnCharge() const;
    // All but the blessings and what cannot be removed.
    void RemoveEffectTokenByDead();
    // The effect of a removal skill; the count taken off, each announced.
    int RemoveEffectTokenBySkillEffect(EBtlEffectType removalType, BattleObject* source);

    // The final value of a parameter, cached.
    int GetStatusValue(EBtlParamName name);
    // Adds to the base value and drops the cache.
    void _IncParamValue(EBtlParamName name, int value);
    void ClearFlagAll() { values.ClearFlagAll(); }

private:
    bool RemoveAt(int index, bool isForce);
    // A class of effects in the unit's battle (`BattleDefine::IsSkillEff_StAli` and the rest).
    using EffectClass = bool (*)(const BattleState* battle, EBtlEffectType type);
    int RemoveByGroup(EBtlEffectType removalType, EffectClass isInGroup, BattleObject* source);
    int RemoveTypes(EBtlEffectType removalType, const std::vector<EBtlEffectType>& types, BattleObject* source);
    void AnnounceRemoval(const std::shared_ptr<BtlEffectToken>& token, EBtlEffectType removalType,
                         BattleObject* source);
    bool AnyTokenIn(EffectClass isInClass) const;

    BattleUnit* unit; // the owner, which outlives its status
    EncInt nowHp;
    EncInt nowGauge;
    EncInt slot;
    EncInt line;
    BattleUnitParamValues values;
    TokenList effectTokens;
    TokenList removeTokens;
};

} // namespace VQX::Battle
