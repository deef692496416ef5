/*
 * Fills a unit card record from one of three kinds of server row and answers questions about its
 * skills, limit breaks and parameters. A fill empties the record, attaches the master rows and
 * released grids, and ends by copying the growth values and deriving levels and combat power from
 * them. Shallow rows carry ids that are looked up in the master data, while deep rows bring the
 * master data with them. Later calls read the attached master row and fall back to defaults when
 * it is null. Parameter calls gather the growth state into elements and leave the arithmetic to
 * `ParamCalculator`.
 */
#include "game/data/player/cards/UserUnitCardData.h"

#include "engine/base/Log.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/MasterSack.h"
#include "game/data/master/tables/Character.h"
#include "game/data/master/tables/GrowthBoard.h"
#include "game/data/master/tables/Skill.h"
#include "game/data/master/tables/UnitCard.h"
#include "game/data/master/tables/UnitParameters.h"
#include "game/data/player/equipment/UserWeaponData.h"
#include "game/data/wire/player/OwnedRecords.h"
#include "game/data/wire/player/PartyRecords.h"

namespace VQX {
namespace {

using GameDefine::ESkillType;
using GameDefine::EUnitParameterType;
using ParamCalculator::LimitBreakAddStatusElement;

bool IsSkill(const std::shared_ptr<MASTER_DATA_SKILL>& skill)
{
    // A row with an empty id counts as no skill, just like a null pointer.
    return skill && !skill->SkillMasterID().empty();
}

// Serves both row types, which name these four fields alike. The parameter id is left to the
// callers, because a deep row brings data to build a master row from instead of a plain id.
template <class Row>
void SetGridIds(UserUnitCardBoardData& grid, const Row& row)
{
    grid.UserCardBoardID = row.user_card_board_id;
    grid.UserCardID = row.user_card_id;
    grid.CardBoardMasterID = row.card_board_master_id;
    grid.CardBoardLandmasMasterID = row.card_board_landmas_master_id;
}

} // namespace

void UserUnitCardBoardData::SetData_Shallow(const ResponseUserCardBoardData_Shallow& row, bool isReadMaster)
{
    SetGridIds(*this, row);
    CardBoardParameterMasterID = row.card_board_parameter_master_id;
    // Without a master read the pointer is null, and `AddReleasedGrid` then keeps the grid out of
    // the parameter calculation.
    readParamMasterData =
        isReadMaster ? GameManager::GetMasterData_UnitCardBoardParam(row.card_board_parameter_master_id) : nullptr;
}

void UserUnitCardBoardData::SetData_Deep(const ResponseUserCardBoardData_Deep& row)
{
    SetGridIds(*this, row);
    readParamMasterData = MASTER_DATA_UNIT_CARD_BOARD_PARAMETER::Create(row.card_board_parameter_master_id);
    // The id comes from the row just built, so it is empty when none could be built.
    CardBoardParameterMasterID = readParamMasterData ? readParamMasterData->BoardParameterMasterID() : "";
}

void UserUnitCardData::SetData_Shallow(const ResponseUserCardData_Shallow& row, bool isReadMaster)
{
    // Grids are appended during a fill, so what an earlier fill left has to go first.
    Clear();
    MasterCardID = row.card_master_id;
    for (const auto& gridRow : row.board_list) {
        UserUnitCardBoardData grid;
        grid.SetData_Shallow(gridRow, isReadMaster);
        AddReleasedGrid(std::move(grid));
    }
    // Looks the card up by `MasterCardID`, which must be set by now, and has to run before
    // `SetGrowth`, whose derived values use the master row.
    if (isReadMaster)
        ReadMaster();
    SetGrowth(row);
}

void UserUnitCardData::SetData_Deep(const ResponseUserCardData_Deep& row)
{
    SetDeepRow(row, MASTER_DATA_UNIT_CARD::Create(row.card_master_id));
}

void UserUnitCardData::PVESetData_Deep(const PVEResponseUserCardData_Deep& row)
{
    // The id data may be absent in this kind of row; the card is then filled without a master row.
    SetDeepRow(row, row.card_master_id ? MASTER_DATA_UNIT_CARD::PVECreate_Deep(*row.card_master_id) : nullptr);
}

template <class Row>
void UserUnitCardData::SetDeepRow(const Row& row, std::shared_ptr<MASTER_DATA_UNIT_CARD> master)
{
    Clear();
    // Without a master row `MasterCardID` is not set here, so `IsEmpty` can hold for a card whose
    // growth values are filled in.
    if (master) {
        MasterCardID = master->CardMasterID();
        // Has to be read before the move below, which leaves `master` null.
        readMasterChar = master->exp_character_master_data;
        readMasterUnitCard = std::move(master);
    }
    for (const auto& gridRow : row.board_list) {
        UserUnitCardBoardData grid;
        grid.SetData_Deep(gridRow);
        AddReleasedGrid(std::move(grid));
    }
    SetGrowth(row);
}

// The last step of a fill: it needs the master row and the grids.
template <class Row>
void UserUnitCardData::SetGrowth(const Row& row)
{
    UserID = row.user_id;
    UserCardID = row.user_card_id;
    IsLock = row.is_lock != 0;
    GetDate = row.created;
    BoardLevel = row.board_level;
    OhgiLevel = row.ohgi_level;
    BaseUpCount = row.base_up_count;
    IsFavorite = row.is_favorite != 0;
    IsAwakening = row.is_awakening != 0;
    LimitBreakCount = row.limit_break_count;
    // Reads the base-up count, the limit break count and the grids, so it must come after they are
    // set. Later changes to them do not update the stored value.
    CombatPower = CalcCombatPower();
    updateSkillLevels();
}

void UserUnitCardData::AddReleasedGrid(UserUnitCardBoardData grid)
{
    // Two lists are kept: one with all released grids, for counting and lookup, and one with just
    // the parameter rows, for the calculation. With four grids of which one has no row,
    // `ReleaseBoardGridNum` gives 4 while the calculation gets 3. The row is taken before `grid`
    // is moved from.
    if (grid.readParamMasterData)
        releaseBoardCalcGridMasterDataList.push_back(grid.readParamMasterData);
    releaseBoardGridList.push_back(std::make_shared<const UserUnitCardBoardData>(std::move(grid)));
}

void UserUnitCardData::ReadMaster()
{
    readMasterUnitCard = GameManager::GetMasterData_UnitCard(MasterCardID());
    // A missing card is logged and leaves both master pointers unset; the getters then give their
    // defaults.
    if (!readMasterUnitCard) {
        Log::Warning("Not find UnitCard From Master!! ID={}", MasterCardID());
        return;
    }
    readMasterChar = readMasterUnitCard->exp_character_master_data;
    if (!readMasterChar)
        Log::Warning("Not find Character From Master!! ID={}", readMasterUnitCard->CharacterMasterID());
}

void UserUnitCardData::updateSkillLevels()
{
    // These fields are stored results that depend on the limit break count and the master row, so
    // this has to run again whenever the count changes.
    JingiLevel = CalcJingiLevelNow();
    LeaderSkillLevel = CalcLeaderSkillLevelNow();
    OhgiLevelMax = CalcOhgiLevelMax();
    // By the card's id, which as a rule finds nothing and so withholds nothing. Its limit-break id would give the
    // position of a row, which is no count.
    LimitBreakStatusUpCount = GameManager::GetMasterSack().GetLimitBreak_Type_Enable(
        MasterCardID(), GameDefine::EUnitLimitBreakParameterUpType::StatusUp);
    LimitBreakJingiPlusOpend = GetReadMasterSkill_jingi_Plus_IsLock();
}

void UserUnitCardData::AddLimitBreakCount(int count)
{
    // The upper limit is applied before the lower one. With a count of 3 and a maximum of 5,
    // adding 4 gives 7 and is cut to 5, while adding -4 gives -1 and is raised to 0. A card
    // without limit breaks has a maximum of 0 and so ends at 0.
    LimitBreakCount = std::max(std::min(LimitBreakCount() + count, LimitBreakMax_FromMaster()), 0);
    updateSkillLevels();
}

void UserUnitCardData::ClearReadData()
{
    // Drops just the two card-level pointers. Levels already stored and the grids' parameter rows
    // stay, but getters that go through the master row return their defaults from here on.
    readMasterUnitCard.reset();
    readMasterChar.reset();
}

std::shared_ptr<const UserUnitCardBoardData> UserUnitCardData::GetReleaseBoardGridData(const std::string& gridID) const
{
    // Matches the grid's master id, not the player's own `UserCardBoardID`.
    return FindRecord(releaseBoardGridList, &UserUnitCardBoardData::CardBoardLandmasMasterID, gridID);
}

bool UserUnitCardData::IsPossibleEquipWeapon(const std::shared_ptr<UserWeaponData>& weapon) const
{
    // Tested first, so taking a weapon off is allowed even when the card has no master row. A real
    // weapon needs the master rows of both sides.
    if (UserWeaponData::IsNullOrEmpty(weapon))
        return true;
    return weapon->readMasterWeapon && readMasterUnitCard &&
           weapon->readMasterWeapon->IsPossibleEquipment(readMasterUnitCard);
}

std::string UserUnitCardData::CardName_FromMaster() const
{
    return readMasterUnitCard ? readMasterUnitCard->CardName() : "";
}

std::string UserUnitCardData::CardNameRuby_FromMaster() const
{
    return readMasterUnitCard ? readMasterUnitCard->CardNameRuby() : "";
}

std::string UserUnitCardData::CharacterMasterID_FromMaster() const
{
    return readMasterChar ? readMasterChar->CharacterMasterID() : "";
}

std::string UserUnitCardData::CharacterName_FromMaster() const
{
    return readMasterChar ? readMasterChar->CharacterName() : "";
}

int UserUnitCardData::Rarity_FromMaster() const
{
    return readMasterUnitCard ? readMasterUnitCard->Rarity() : 1;
}

int UserUnitCardData::LimitBreakMax_FromMaster() const
{
    // The result is also the upper bound in `AddLimitBreakCount`, so 0 here keeps the count at 0.
    return readMasterUnitCard && readMasterUnitCard->IsHaveLimitBreak() ? readMasterUnitCard->MaxLimitBreakCount() : 0;
}

std::shared_ptr<MASTER_DATA_SKILL> UserUnitCardData::readMasterSkill_ohgi() const
{
    return readMasterUnitCard ? readMasterUnitCard->exp_skill_ohgi_master_data : nullptr;
}

std::shared_ptr<MASTER_DATA_SKILL> UserUnitCardData::GetReadMasterSkill_jingi(int no) const
{
    return readMasterUnitCard ? readMasterUnitCard->GetExpSkillData(ESkillType::Jingi, no) : nullptr;
}

std::shared_ptr<MASTER_DATA_SKILL> UserUnitCardData::GetReadMasterSkill_leader(int no) const
{
    return readMasterUnitCard ? readMasterUnitCard->GetExpSkillData(ESkillType::Leader, no) : nullptr;
}

bool UserUnitCardData::IsHaveOhgiData() const
{
    return IsSkill(readMasterSkill_ohgi());
}

bool UserUnitCardData::IsHaveJingiData(int no) const
{
    return IsSkill(GetReadMasterSkill_jingi(no));
}

bool UserUnitCardData::IsHaveLeaderSkillData(int no) const
{
    return IsSkill(GetReadMasterSkill_leader(no));
}

bool UserUnitCardData::IsHaveSkill(ESkillType type, int no) const
{
    return readMasterUnitCard && readMasterUnitCard->IsHaveSkill(type, no);
}

int UserUnitCardData::GetHaveSkillNum(ESkillType type) const
{
    return readMasterUnitCard ? readMasterUnitCard->GetHaveSkillNum(type) : 0;
}

int UserUnitCardData::GetHaveSkillNumTotal() const
{
    return GetHaveSkillNum(ESkillType::Leader) + GetHaveSkillNum(ESkillType::Ohgi) + GetHaveSkillNum(ESkillType::Jingi);
}

int UserUnitCardData::GetOhgiUseGauge() const
{
    const auto skill = readMasterSkill_ohgi();
    // The cost depends on the present `OhgiLevel`. It is 0 unless the skill row was found and the
    // card's row also names such a skill.
    return skill && IsHaveOhgi() ? skill->GetUseGauge(OhgiLevel()) : 0;
}

int UserUnitCardData::CalcJingiLevelNow(int addCount) const
{
    // The sum is passed on without clamping to the card's maximum. With a count of 2, an
    // `addCount` of 1 asks for the level at 3 and leaves the stored `JingiLevel` alone.
    return readMasterUnitCard ? readMasterUnitCard->CalcJingiLevelNow(LimitBreakCount() + addCount)
                              : GameDefine::JINGI_LEVEL_DEFAULT;
}

int UserUnitCardData::CalcLeaderSkillLevelNow(int addCount) const
{
    return readMasterUnitCard ? readMasterUnitCard->CalcLeaderSkillLevelNow(LimitBreakCount() + addCount)
                              : GameDefine::LEADER_SKILL_LEVEL_DEFAULT;
}

int UserUnitCardData::CalcOhgiLevelMax(int addCount) const
{
    return readMasterUnitCard ? readMasterUnitCard->CalcOhgiLevelMax(LimitBreakCount() + addCount)
                              : GameDefine::OHGI_LEVEL_MAX_DEFAULT;
}

bool UserUnitCardData::GetReadMasterSkill_jingi_Plus_IsLock(int addCount, bool equalCheck) const
{
    // A card without a master row reports the extra skill as locked.
    return !readMasterUnitCard || readMasterUnitCard->CheckJingiPlusIsLock(LimitBreakCount() + addCount, equalCheck);
}

LimitBreakAddStatusElement UserUnitCardData::FindLimitBreakRates(int addCount) const
{
    // The total picks a single row: a count of 2 with an `addCount` of 1 reads the row for 3, and
    // rates of lower counts are not added to it. At 0 or below there are no rates.
    const int count = LimitBreakCount() + addCount;
    if (count <= 0 || !readMasterUnitCard)
        return {};

    const MasterSack& sack = GameManager::GetMasterSack();
    // The card's own row supplies the id if it has limit breaks; otherwise the id is searched for
    // by the card's master id.
    const std::string id = readMasterUnitCard->IsHaveLimitBreak() ? readMasterUnitCard->CardLimitBreakMasterID()
                                                                  : sack.GetCardLimitBreakMasterID(MasterCardID());
    LimitBreakAddStatusElement rates;
    // If there is no row for this count, the rates stay as they were constructed.
    if (const auto row = sack.GetLimitBreakAddStatus(id, count)) {
        rates.SetData(EUnitParameterType::PRM_HP, row->Life_up_rate());
        rates.SetData(EUnitParameterType::PRM_OFF, row->Aatk_up_rate());
        rates.SetData(EUnitParameterType::PRM_DEF, row->Def_up_rate());
        rates.SetData(EUnitParameterType::PRM_PHY, row->Vit_up_rate());
        rates.SetData(EUnitParameterType::PRM_MEN, row->Mnd_up_rate());
    }
    return rates;
}

int UserUnitCardData::GetLimitBreakAddStatusValue(EUnitParameterType type, int addCount) const
{
    // Reads the rates directly, without the `LimitBreakStatusUpCount` threshold that
    // `CreateLimitBreakAddStatusElement` applies.
    return FindLimitBreakRates(addCount).GetData(type);
}

LimitBreakAddStatusElement UserUnitCardData::CreateLimitBreakAddStatusElement(int addCount) const
{
    // The threshold is compared with the present count, and `addCount` just selects the row. The
    // initial threshold of -1 lets any count from 0 up through.
    return LimitBreakCount() >= LimitBreakStatusUpCount() ? FindLimitBreakRates(addCount)
                                                          : LimitBreakAddStatusElement();
}

ParamCalculator::SUnitParamElement UserUnitCardData::CreateUnitCalcParamElement() const
{
    return CreateUnitCalcParamElement(BaseUpCount());
}

ParamCalculator::SUnitParamElement UserUnitCardData::CreateUnitCalcParamElement(int baseUpCount) const
{
    // The grid list holds no null entries, because `AddReleasedGrid` leaves out grids without a
    // parameter row.
    return {.masterData = readMasterUnitCard,
            .baseUpCount = baseUpCount,
            .releaseBoardGridList = releaseBoardCalcGridMasterDataList};
}

int UserUnitCardData::CalcParameter(EUnitParameterType type, int baseUpCount) const
{
    // Previews another base-up count, while the limit breaks stay at the present count.
    return ParamCalculator::CalcUnitBaseParameter(type, CreateUnitCalcParamElement(baseUpCount),
                                                  CreateLimitBreakAddStatusElement());
}

int UserUnitCardData::CalcParameterLimitBreak(EUnitParameterType type, int addCount) const
{
    // The counterpart of `CalcParameter`: the base-up count stays as stored and the limit breaks
    // are previewed.
    return ParamCalculator::CalcUnitBaseParameter(type, CreateUnitCalcParamElement(),
                                                  CreateLimitBreakAddStatusElement(addCount));
}

int UserUnitCardData::CalcCombatPower() const
{
    // Returns the value without storing it; `SetGrowth` is what writes `CombatPower`.
    return ParamCalculator::CalcCombatPower(
        {.unit = CreateUnitCalcParamElement(), .limitBreak = CreateLimitBreakAddStatusElement()});
}

int UserUnitCardData::CalcEquipUnitParameter(EUnitParameterType type,
                                             const std::shared_ptr<UserUnitCardData>& targetUnit) const
{
    // This card's own limit break rates are not passed along; `targetUnit` is the sole source for
    // them.
    return ParamCalculator::CalcEquipUnitParameter(type, CreateUnitCalcParamElement(), targetUnit);
}

} // namespace VQX
