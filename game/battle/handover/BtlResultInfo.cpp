/*
 * Keeps one record per unit for the length of a battle and adds up what happens to it. The Create
 * methods append records from the descriptors, and the tally methods then find a record through
 * FindUnitByCtrl and change it in place. Records are shared pointers, so one that a caller holds
 * stays valid while the list grows. Reset empties the list, and the Create methods must run again
 * before anything more can be tallied.
 */
#include "game/battle/handover/BtlResultInfo.h"

#include "engine/base/Strings.h"
#include "game/data/master/battle/BattleDrop.h"
#include "game/data/master/battle/BattleParty.h"
#include "game/data/player/PlayerRecord.h"

#include <algorithm>
#include <optional>

namespace VQX::Battle {
namespace {

void AddOnce(std::vector<std::string>& ids, const std::string& id)
{
    if (std::ranges::find(ids, id) == ids.end())
        ids.push_back(id);
}

} // namespace

// Counts a box per drop entry, not per item, and a unit that fell more than once still counts
// once. Entries with rarities 1, 3 and 4 and amounts 1, 0 and 2 give one normal box and one rare
// one, since the empty entry is left out.
DropBoxes BtlUnitResult::CountDropBoxes() const
{
    constexpr int RareBoxRarity = 3;

    DropBoxes boxes;
    if (!LotteryDrop || DeadCount < 1)
        return boxes;
    for (int entry = 0; entry < LotteryDrop->GetNum(); ++entry) {
        const int rarity = LotteryDrop->GetDropRare(entry);
        if (LotteryDrop->GetDropNum(entry) > 0 && rarity >= 0)
            ++(rarity >= RareBoxRarity ? boxes.rare : boxes.normal);
    }
    return boxes;
}

// Fills what both sides have in common; the wave and the drop are left to the caller. InitialHp
// may be the FullHp marker here, which is the largest int and not a real amount, until
// SetUnitResult_MaxHp caps it.
BtlUnitResult& BtlResultInfo::AddUnit(const BtlPartyCharaDesc& member, bool isClientTeam)
{
    BtlUnitResult& unit = *units.emplace_back(std::make_shared<BtlUnitResult>());
    unit.isClientTeam = isClientTeam ? 1 : 0;
    unit.UUID = member.uuid();
    unit.UserCardId = member.UserUnitCardID();
    unit.InitialHp = member.initHp;
    unit.NowHp = member.initHp;
    unit.InitialOhgi = member.initOhgi;
    unit.NowOhgi = member.initOhgi;
    unit.MaxHp = member.GetInitialParam(EBtlParamName::Life, isClientTeam);
    return unit;
}

void BtlResultInfo::CreateUnitResultByQuestDesc(const BtlQuestDesc& questDesc)
{
    for (int wave = 0; wave < std::ssize(questDesc.parties); ++wave) {
        for (const auto& member : questDesc.parties[wave]->charas) {
            // Lookups stop at the first match, so a second record with the same uuid would never
            // be tallied. The wave and drop of the first one stay.
            if (FindUnitByUUID(member->uuid()))
                continue;
            BtlUnitResult& unit = AddUnit(*member, false);
            unit.WaveIndex = wave;
            unit.LotteryDrop = member->partyEnemyData->GetBattleLotteryDrop(member->unitIndex);
        }
    }
}

// Makes no check for repeats, unlike the enemies' method, so calling it twice for a party without
// a Reset between doubles its records.
void BtlResultInfo::CreateUnitResultByPartyDesc(const BtlPartyDesc& partyDesc)
{
    for (const auto& member : partyDesc.charas)
        AddUnit(*member, true);
}

void BtlResultInfo::Reset()
{
    units.clear();
    turn = -1;
    continueNum = 0;
    useOhgiIds.clear();
    useSupIds.clear();
}

BtlResultInfo::Unit BtlResultInfo::FindUnitByCtrl(const BtlPartyCharaDesc& unit) const
{
    if (unit.IsUserDataUnit())
        return FindUnitByUserCardID(unit.UserUnitCardID());
    return unit.partyEnemyData ? FindUnitByUUID(unit.uuid()) : nullptr;
}

BtlResultInfo::Unit BtlResultInfo::FindUnitByUUID(const std::string& uuid) const
{
    return FindRecord(units, [&](const BtlUnitResult& unit) { return unit.UUID == uuid; });
}

BtlResultInfo::Unit BtlResultInfo::FindUnitByUserCardID(int id) const
{
    return FindRecord(units, [id](const BtlUnitResult& unit) { return unit.UserCardId == id; });
}

BtlResultInfo::Unit BtlResultInfo::FindUnitByID(const std::string& id) const
{
    // Text that yields no number leaves this without a value, which equals no card id, so only the
    // uuid can match then.
    const std::optional<int> cardID = Strings::ParseInt(id);
    return FindRecord(units,
                      [&](const BtlUnitResult& unit) { return unit.UUID == id || cardID == unit.UserCardId.value(); });
}

void BtlResultInfo::AddUnitResult_Dead(const BtlPartyCharaDesc& unit)
{
    if (const auto record = FindUnitByCtrl(unit))
        ++record->DeadCount;
}

void BtlResultInfo::AddUnitResult_Damage(const BtlPartyCharaDesc& unit, int amount)
{
    if (const auto record = FindUnitByCtrl(unit))
        record->RecvDamage += amount;
}

void BtlResultInfo::AddUnitResult_BattleScoreDamage(const BtlPartyCharaDesc& unit, int amount)
{
    if (const auto record = FindUnitByCtrl(unit))
        record->BattleScoreDamage += amount;
}

void BtlResultInfo::AddUnitResult_MaxDamage(const BtlPartyCharaDesc& unit, int amount)
{
    if (const auto record = FindUnitByCtrl(unit))
        record->MaxDamage = std::max<int>(record->MaxDamage, amount);
}

void BtlResultInfo::SetUnitResult_MaxHp(const BtlPartyCharaDesc& unit, int maxHp)
{
    if (const auto record = FindUnitByCtrl(unit)) {
        // Lowers the starting HP but never raises it: with a maximum of 5000, FullHp becomes 5000
        // while 3000 stays 3000.
        record->InitialHp = std::min<int>(record->InitialHp, maxHp);
        record->MaxHp = maxHp;
    }
}

void BtlResultInfo::AddResultUseOhgiIDs(const std::string& id)
{
    AddOnce(useOhgiIds, id);
}

void BtlResultInfo::AddResultUseSupportIDs(const std::string& id)
{
    AddOnce(useSupIds, id);
}

} // namespace VQX::Battle
