#pragma once

#include "game/core/define/Limits.h"
#include "game/data/player/ParamCalculator.h"
#include "game/data/player/PlayerRecord.h"

namespace VQX {

struct ResponseUserCardBoardData_Deep;
struct ResponseUserCardBoardData_Shallow;

// A grid of a card's growth board that has been released.
class UserUnitCardBoardData : public PlayerRecord<UserUnitCardBoardData> {
public:
    void SetData_Shallow(const ResponseUserCardBoardData_Shallow& row, bool isReadMaster);
    void SetData_Deep(const ResponseUserCardBoardData_Deep& row);

    PlayerInt UserCardBoardID;
    PlayerInt UserCardID;
    PlayerText CardBoardMasterID;
    PlayerText CardBoardLandmasMasterID;   // the grid's id
    PlayerText CardBoardParameterMasterID; // what was chosen when it was released
    std::shared_ptr<MASTER_DATA_UNIT_CARD_BOARD_PARAMETER> readParamMasterData;
};

// A unit card with her growth: the player's own, another player's, or the placeholder of one that is not owned.
// Without a master row, names are empty, levels and rarity are those of a new card, and there are no skills.
class UserUnitCardData : public PlayerRecord<UserUnitCardData> {
public:
    void SetData_Shallow(const ResponseUserCardData_Shallow& row, bool isReadMaster = true);
    void SetData_Deep(const ResponseUserCardData_Deep& row);
    void PVESetData_Deep(const PVEResponseUserCardData_Deep& row);
    void SetFavorite(bool isFavorite) { IsFavorite = isFavorite; }
    // Stays within the card's limits, and leaves `CombatPower` as it is.
    void AddLimitBreakCount(int count);
    void ClearReadData();

    bool IsEmpty() const { return MasterCardID().empty(); }
    // False for a placeholder.
    bool isHaveCard() const { return UserID() > 0; }
    bool IsOhgiLevelMax() const { return OhgiLevel() >= OhgiLevelMax(); }
    int ReleaseBoardGridNum() const { return static_cast<int>(releaseBoardGridList.size()); }
    std::shared_ptr<const UserUnitCardBoardData> GetReleaseBoardGridData(const std::string& gridID) const;
    // True for no sword.
    bool IsPossibleEquipWeapon(const std::shared_ptr<UserWeaponData>& weapon) const;

    std::string CardName_FromMaster() const;
    std::string CardNameRuby_FromMaster() const;
    std::string CharacterMasterID_FromMaster() const;
    std::string CharacterName_FromMaster() const;
    int Rarity_FromMaster() const;
    int LimitBreakMax_FromMaster() const;

    std::shared_ptr<MASTER_DATA_SKILL> readMasterSkill_ohgi() const;
    std::shared_ptr<MASTER_DATA_SKILL> GetReadMasterSkill_jingi(int no) const;
    std::shared_ptr<MASTER_DATA_SKILL> GetReadMasterSkill_leader(int no) const;
    // Whether the skill's row was found.
    bool IsHaveOhgiData() const;
    bool IsHaveJingiData(int no) const;
    bool IsHaveLeaderSkillData(int no) const;
    // Whether the card's row names the skill.
    bool IsHaveOhgi() const { return GetHaveSkillNum(GameDefine::ESkillType::Ohgi) > 0; }
    bool IsHaveJingi() const { return GetHaveSkillNum(GameDefine::ESkillType::Jingi) > 0; }
    bool IsHaveLeaderSkill() const { return GetHaveSkillNum(GameDefine::ESkillType::Leader) > 0; }
    bool IsHaveSkill(GameDefine::ESkillType type, int no) const;
    int GetHaveSkillNum(GameDefine::ESkillType type) const;
    int GetHaveSkillNumTotal() const;
    int GetOhgiUseGauge() const;

    // `addCount` previews so many further limit breaks.
    int CalcJingiLevelNow(int addCount = 0) const;
    int CalcLeaderSkillLevelNow(int addCount = 0) const;
    int CalcOhgiLevelMax(int addCount = 0) const;
    bool GetReadMasterSkill_jingi_Plus_IsLock(int addCount = 0, bool equalCheck = false) const;
    int GetLimitBreakAddStatusValue(GameDefine::EUnitParameterType type, int addCount = 0) const;
    ParamCalculator::LimitBreakAddStatusElement CreateLimitBreakAddStatusElement(int addCount = 0) const;

    ParamCalculator::SUnitParamElement CreateUnitCalcParamElement() const;
    ParamCalculator::SUnitParamElement CreateUnitCalcParamElement(int baseUpCount) const;
    int CalcParameter(GameDefine::EUnitParameterType type) const { return CalcParameter(type, BaseUpCount()); }
    int CalcParameter(GameDefine::EUnitParameterType type, int baseUpCount) const;
    int CalcParameterLimitBreak(GameDefine::EUnitParameterType type, int addCount) const;
    // Of the bare card.
    int CalcCombatPower() const;
    // What she gives as an auxiliary unit, with the limit breaks of `targetUnit` (herself, as a rule) or none.
    int CalcEquipUnitParameter(GameDefine::EUnitParameterType type,
                               const std::shared_ptr<UserUnitCardData>& targetUnit) const;

    PlayerText MasterCardID;
    PlayerInt UserID;
    PlayerInt UserCardID;
    PlayerFlag IsLock;
    PlayerDate GetDate;
    PlayerInt BoardLevel = 1;
    PlayerInt OhgiLevel = GameDefine::OHGI_LEVEL_DEFAULT;
    PlayerInt OhgiLevelMax = GameDefine::OHGI_LEVEL_MAX_DEFAULT;
    PlayerInt JingiLevel = GameDefine::JINGI_LEVEL_DEFAULT;
    PlayerInt LeaderSkillLevel = GameDefine::LEADER_SKILL_LEVEL_DEFAULT;
    PlayerInt BaseUpCount;
    PlayerFlag IsFavorite;
    PlayerFlag IsAwakening;
    PlayerInt LimitBreakCount;
    PlayerInt CombatPower;                  // as of the last fill
    PlayerInt LimitBreakStatusUpCount = -1; // the count from which the limit breaks' rates apply
    PlayerFlag LimitBreakJingiPlusOpend;    // despite its name, true while the extra skill is locked
    std::shared_ptr<MASTER_DATA_UNIT_CARD> readMasterUnitCard;
    std::shared_ptr<MASTER_DATA_CHARACTER> readMasterChar;

private:
    template <class Row>
    void SetDeepRow(const Row& row, std::shared_ptr<MASTER_DATA_UNIT_CARD> master);
    template <class Row>
    void SetGrowth(const Row& row);
    void AddReleasedGrid(UserUnitCardBoardData grid);
    void ReadMaster();
    void updateSkillLevels();
    ParamCalculator::LimitBreakAddStatusElement FindLimitBreakRates(int addCount) const;

    RecordList<const UserUnitCardBoardData> releaseBoardGridList;
    MasterList<MASTER_DATA_UNIT_CARD_BOARD_PARAMETER> releaseBoardCalcGridMasterDataList;
};

} // namespace VQX
