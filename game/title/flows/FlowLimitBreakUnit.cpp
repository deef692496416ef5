/*
 * Works out what a unit's limit break has changed, by comparing the unit's record before and after
 * it and asking the master data which bonuses apply at the new count. PresentationOf gathers this
 * for the screens. Execute shows none of them and ends with a contact error.
 */
#include "game/title/flows/FlowLimitBreakUnit.h"

#include "game/data/master/MasterLookups.h"
#include "game/data/master/MasterSack.h"
#include "game/data/player/UserData.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/title/flows/FlowEnd.h"

namespace VQX::Flow::FlowLimitBreakUnit {
namespace {

using Bonus = GameDefine::EUnitLimitBreakParameterUpType;

// `isExact` asks for the bonus at the unit's very count, and not at or below it.
bool HasBonus(const UserUnitCardData& unit, Bonus bonus, bool isExact)
{
    const MasterSack& masters = GameManager::GetMasterSack();
    const std::string limitBreakId = masters.GetCardLimitBreakMasterID(unit.MasterCardID());
    return masters.checkLimitBreak_Type_Enable(limitBreakId, unit.LimitBreakCount(), bonus, isExact);
}

bool HasSkillBonus(const UserUnitCardData& unit, bool isExact)
{
    return HasBonus(unit, Bonus::JingiSkillLevelNow, isExact) || HasBonus(unit, Bonus::LeaderSkillLevelNow, isExact) ||
           HasBonus(unit, Bonus::OhgiSkillLevelMax, isExact);
}

bool HasExtraSkill(const UserUnitCardData& unit)
{
    return !unit.GetReadMasterSkill_jingi_Plus_IsLock();
}

bool HasAnySkillRisen(const UserUnitCardData& before, const UserUnitCardData& after)
{
    // The third slot counts only while the extra skill is unlocked.
    const bool hasArt =
        after.IsHaveJingiData(0) || after.IsHaveJingiData(1) || (after.IsHaveJingiData(2) && HasExtraSkill(after));
    // A changed level counts only if the unit has that skill afterwards.
    return (before.LeaderSkillLevel() != after.LeaderSkillLevel() && after.IsHaveLeaderSkillData(0)) ||
           (before.OhgiLevelMax() != after.OhgiLevelMax() && after.IsHaveOhgiData()) ||
           (before.JingiLevel() != after.JingiLevel() && hasArt);
}

} // namespace

std::optional<Presentation> PresentationOf(const UserRewardData::UnitLimitBreakInfo& info)
{
    const UserData& player = GameManager::GetUserData();
    const auto before = player.GetUserData_UnitCard_ByUnitMasterID(info.unitMasterID, true);
    const auto after = player.GetUserData_UnitCard_ByUnitMasterID(info.unitMasterID, false);
    // Without an owned card from before, there is nothing to compare.
    if (!before || !before->isHaveCard())
        return std::nullopt;
    // Takes the earlier record back by the counts gained: a count of 3 with 2 added becomes 1.
    // This has to precede the comparisons below.
    before->AddLimitBreakCount(-info.limitBreakAddCount);

    // For isTokuseiUp, one added count needs a bonus at exactly the new count. Several may pass
    // over one: going from 1 to 3 with a bonus at 2, an exact look at 3 misses it, so lower counts
    // are accepted too, and HasAnySkillRisen rules out bonuses that changed no level.
    return Presentation{
        .beforeUnitData = before,
        .afterUnitData = after,
        .limitBreakCount = info.limitBreakAddCount,
        .isStatusUp = HasBonus(*after, Bonus::StatusUp, true),
        .isTokuseiPlusUnlock =
            HasBonus(*after, Bonus::JingiSkillPlusUnlock, true) || HasExtraSkill(*before) != HasExtraSkill(*after),
        .isTokuseiUp = HasSkillBonus(*after, info.limitBreakAddCount == 1) && HasAnySkillRisen(*before, *after),
        .isTokuseiPlusEnable = HasExtraSkill(*after),
    };
}

Task Execute(Settings, EndCallback callback)
{
    Result result;
    const auto report = ReportAtEnd(std::move(callback), result);

    NotBuilt("the five limit-break screens, which show each unit's PresentationOf");
    result = {.state = EResultState::Contact_Error,
              .contactResult = {.errorCode = GameDefine::VQXErrorCode::Error_AssetBundle_Level}};
    co_return;
}

} // namespace VQX::Flow::FlowLimitBreakUnit
