#pragma once

#include "game/core/define/Limits.h"
#include "game/core/define/UnitTypes.h"
#include "game/data/master/MasterFwd.h"
#include "game/data/player/PlayerRecord.h"

namespace VQX {

struct ResponseExpeditionSupportData;

// A support card: the player's own, another player's, or the placeholder of one that is not owned.
class UserSupportCardData : public PlayerRecord<UserSupportCardData> {
public:
    static int CalcLevelMax(int limitBreakCount);

    void SetData(const ResponseUserSupportCard_Shallow& row);
    void SetData(const ResponseUserSupportCard_Deep& row);
    void SetData(const ResponseExpeditionSupportData& row);
    void SetIsLock(bool isLock) { IsLock = isLock; }
    void SetCondition(GameDefine::ESupportCondition condition) { Condition = condition; }
    void ClearReadData() { readMasterSupCard.reset(); }

    bool IsEmpty() const { return MasterCardID().empty(); }
    // False for a placeholder.
    bool isHaveCard() const { return UserID() > 0; }
    int LevelMax() const { return CalcLevelMax(LimitBreakCount()); }
    bool IsLvMax() const { return Level() >= LevelMax(); }
    bool IsLimitMax() const { return LimitBreakCount() >= GameDefine::BASE_UP_MAX_SUPPORT; }
    int SkillLevel() const;
    int ExpNext() const { return Exp() + RemaininExp(); }
    float UserRankExpRatio() const;

    bool IsConditionFree() const { return Condition() == GameDefine::ESupportCondition::Free; }
    bool IsPartyPreset() const { return Condition() == GameDefine::ESupportCondition::Party_Preset; }
    bool IsExpedition_Doing() const { return Condition() == GameDefine::ESupportCondition::Expedition_Doing; }
    bool IsExpedition_Wait() const { return Condition() == GameDefine::ESupportCondition::Expedition_Wait; }

    // The stored value, the value worked out afresh, and the value at another level.
    int GetParameter(GameDefine::ESupportParameterType type) const;
    int CalcParameter(GameDefine::ESupportParameterType type) const { return CalcMockParameter(type, Level()); }
    int CalcMockParameter(GameDefine::ESupportParameterType type, int level) const;
    // Stores the three parameters.
    void CalcParamater_Stack();

    bool IsMaterialCard_FromMaster() const;
    std::string CharaName_FromMaster() const;
    std::string CharaNameRuby_FromMaster() const;
    GameDefine::EAffiliation Affiliation_FromMaster() const;
    int Rarity_FromMaster() const;
    std::shared_ptr<MASTER_DATA_SKILL> GetReadMasterSkill_Support(int no) const;

    // The experience curve of the card's rarity. For a total: its level, how far into that level it is, how long that
    // level is, and what is left of it.
    int GetLevelExp(int level) const;
    int GetLevelByExp(int exp) const;
    float GetExpRatio(int exp) const;
    int GetRemaininValue(int exp) const;
    int GetRemaininExp(int exp) const;

    // Works out, stores and returns what this card gives when it is fed to `base`.
    int SetCalcMaterialExp(const UserSupportCardData& base);

    PlayerText MasterCardID;
    PlayerInt UserID;
    PlayerInt UserCardID;
    PlayerInt Level;
    PlayerInt Exp;
    PlayerInt RemaininExp; // to the next level
    PlayerDate GetDate;
    PlayerFlag IsLock;
    PlayerValue<GameDefine::ESupportCondition> Condition;
    PlayerInt LimitBreakCount;
    PlayerInt Sin;
    PlayerInt Gi;
    PlayerInt Tai;
    std::shared_ptr<MASTER_DATA_SUPPORT_CARD> readMasterSupCard;

    // As material for the base of the last `SetCalcMaterialExp`.
    PlayerInt MaterialExp;
    PlayerFlag IsBase;   // it is that base
    PlayerFlag IsBaseUp; // it breaks the base's limit, and gives no experience
    PlayerFlag IsExpUp;  // it earns the bonus for the same affiliation

private:
    template <class Row>
    void SetRow(const Row& row, const std::string& masterID, std::shared_ptr<MASTER_DATA_SUPPORT_CARD> master);
    bool BreaksLimitOf(const UserSupportCardData& base) const;
};

} // namespace VQX
