/*
 * Turns the campaign entries of the battle hand-over into boost totals on the client's units, and
 * copies the units' present state into the battle's result record. The boosts go in two passes:
 * BoostApplier first matches each entry against cards, weapons and supports and appends copies
 * with a resolved amount to the units' boostDatas, then AddTotal sums those lists into the
 * per-unit totals. Both lists and totals are emptied beforehand, so the work can be repeated at
 * each wave.
 */
#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/handover/BattleData.h"
#include "game/battle/handover/BtlPartyCharaDesc.h"
#include "game/battle/handover/BtlPartyDesc.h"
#include "game/battle/units/BattleParty.h"
#include "game/battle/units/BattleSupport.h"
#include "game/battle/units/BattleUnit.h"
#include "game/data/master/tables/Boost.h"
#include "game/data/player/cards/UserSupportCardData.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/party/UserPartyUnitData.h"

// The boosts of an event campaign, turned at every wave start into the totals of the client's units.
namespace VQX::Battle {
namespace {

using Boost = BattleData::boostData;
using Kind = MASTERDATA_EVENT_BOOST_EFFECT::BOOSTVALUEKIND;
using GameDefine::CampaignTarget;
using GameDefine::CampaignType;

constexpr int ClientUnitSlots = 8;

// Clears the list along with the totals: if it stayed, a boost of 10 would count as 20 after the
// second wave's run.
void ResetTotals(BattleUnit& unit)
{
    unit.boostBreak = 0;
    unit.boostAttackNormal = 0;
    unit.boostAttackOhgi = 0;
    unit.boostDefenceNormal = 0;
    unit.boostDefenceOhgi = 0;
    unit.boostDatas.clear();
}

// Adds one resolved boost to the totals that its type feeds. A BST_BTL_0000 of 10 and a
// BST_BTL_0003 of 5 leave boostAttackNormal at 15 and boostAttackOhgi at 10. Types not listed add
// nothing.
void AddTotal(BattleUnit& unit, const Boost& boost)
{
    switch (boost.boostTypeKind) {
    case CampaignType::BST_BTL_0000:
        unit.boostAttackNormal += boost.value;
        unit.boostAttackOhgi += boost.value;
        break;
    case CampaignType::BST_BTL_0001:
        unit.boostDefenceNormal += boost.value;
        unit.boostDefenceOhgi += boost.value;
        break;
    case CampaignType::BST_BTL_0002:
        unit.boostBreak += boost.value;
        break;
    case CampaignType::BST_BTL_0003:
        unit.boostAttackNormal += boost.value;
        break;
    case CampaignType::BST_BTL_0004:
        unit.boostAttackOhgi += boost.value;
        break;
    case CampaignType::BST_BTL_0005:
        unit.boostDefenceNormal += boost.value;
        break;
    case CampaignType::BST_BTL_0006:
        unit.boostDefenceOhgi += boost.value;
        break;
    default:
        break;
    }
}

// The count that picks a unit card's amount.
int CardCount(Kind kind, const UserUnitCardData& card)
{
    switch (kind) {
    case Kind::MAIN_LIMITBREAK:
        return card.LimitBreakCount();
    case Kind::MAIN_BASEUP:
        return card.BaseUpCount();
    default:
        return 0;
    }
}

// Matches entries against the units and supports it was given and fills the units' boostDatas. It
// does not touch the totals, which the caller sums once every entry has been applied.
class BoostApplier {
public:
    explicit BoostApplier(std::vector<Ref<BattleUnit>> inUnits, std::vector<Ref<BattleSupport>> inSupports)
        : units(std::move(inUnits)), supports(std::move(inSupports))
    {}

    void Apply(const Boost& entry)
    {
        // An entry without effect data has no amounts to read, so it is skipped.
        if (!entry.boostEffectData)
            return;
        switch (entry.boostTargetKind) {
        case CampaignTarget::unit_card:
            MatchUnitCards(entry);
            break;
        case CampaignTarget::weapon:
            // A weapon has no count to pick an amount by, so index 0 is used.
            for (const Ref<BattleUnit>& unit : units)
                if (unit->Data().GetWeaponID() == entry.targetId)
                    Append(entry, *unit, entry.boostEffectData->GetAmount(0));
            break;
        case CampaignTarget::support_chara:
            MatchSupports(entry);
            break;
        default:
            break;
        }
    }

private:
    // Tests the unit's own card and the appended card separately, so one unit can match an entry
    // twice and receive two copies, each with the amount for that card's count.
    void MatchUnitCards(const Boost& entry)
    {
        const Kind kind = entry.boostEffectData->BoostValueKind();
        for (const Ref<BattleUnit>& unit : units) {
            const BtlPartyCharaDesc& desc = unit->Data();
            const auto& slot = desc.UserData();
            if (desc.master_id() == entry.targetId) {
                // A friend's unit, or one without user data, takes the amount at count 0 whatever
                // its card's limit breaks are.
                const auto& own = slot && !unit->IsFriend() ? slot->readUserUnitCardData : nullptr;
                Append(entry, *unit, entry.boostEffectData->GetAmount(own ? CardCount(kind, *own) : 0));
            }
            const auto& append = slot && !slot->IsEmptyEquipUnit() ? slot->readUserAppendUnitCardData : nullptr;
            if (append && append->MasterCardID() == entry.targetId)
                Append(entry, *unit, entry.boostEffectData->GetAmount(CardCount(kind, *append)));
        }
    }

    // A support character's boost counts only for the whole party; the enemy's cards match too.
    void MatchSupports(const Boost& entry)
    {
        const Kind kind = entry.boostEffectData->BoostValueKind();
        for (const Ref<BattleSupport>& card : supports) {
            if (!card || !card->DataPtr() || card->Data().SupportCharaMasterID() != entry.targetId)
                continue;
            const auto owned = card->Data().GetUserSupportCardData();
            // The limit break count picks the amount only for SUPPORT_LIMITBREAK and an owned
            // card; other cases read amount 0.
            const int no = kind == Kind::SUPPORT_LIMITBREAK && owned ? static_cast<int>(owned->LimitBreakCount()) : 0;
            if (entry.all)
                AppendToAll(entry, entry.boostEffectData->GetAmount(no));
        }
    }

    // Each match gets its own copy with its own amount.
    void Append(const Boost& entry, BattleUnit& unit, int amount)
    {
        // An entry for all spreads on every match, so matches stack: if two units match with an
        // amount of 10, each unit in the party gets two copies, 20 in sum.
        if (entry.all) {
            AppendToAll(entry, amount);
            return;
        }
        Boost copy = entry;
        copy.value = amount;
        unit.boostDatas.push_back(std::move(copy));
    }

    void AppendToAll(const Boost& entry, int amount)
    {
        Boost copy = entry;
        copy.value = amount;
        for (const Ref<BattleUnit>& unit : units)
            unit->boostDatas.push_back(copy);
    }

    std::vector<Ref<BattleUnit>> units;
    std::vector<Ref<BattleSupport>> supports;
};

} // namespace

// Rebuilds the boosts from nothing: collect, reset, match, then sum. Without a client party
// nothing is changed.
void BattleCtrlNx::ApplyCampaignBoosts()
{
    const PartyPtr client = ClientParty();
    if (!client)
        return;
    std::vector<Ref<BattleUnit>> units;
    // Empty places are left out, so the applier can dereference its units without a check.
    for (int i = 0; i < ClientUnitSlots; ++i)
        if (const Ref<BattleUnit> unit = client->GetUnitFromIndex(i))
            units.push_back(unit);
    std::vector<Ref<BattleObject>> objects;
    GetObjsBy(objects, [](const Ref<BattleObject>& object) { return static_cast<bool>(object.As<BattleSupport>()); });
    std::vector<Ref<BattleSupport>> allSupports;
    for (const Ref<BattleObject>& object : objects)
        allSupports.push_back(object.As<BattleSupport>());

    for (const Ref<BattleUnit>& unit : units)
        ResetTotals(*unit);
    BoostApplier applier(units, allSupports);
    for (const Boost& entry : GameManager::GetBattleData().boostEffectList)
        applier.Apply(entry);
    // Summing waits until all entries are applied, because a match on one unit may also append to
    // units handled earlier.
    for (const Ref<BattleUnit>& unit : units)
        for (const Boost& boost : unit->boostDatas)
            AddTotal(*unit, boost);
}

// Writes the units' current HP and gauge into the result record. Does nothing when the battle has
// no record.
void BattleCtrlNx::_updateWaveResultData()
{
    const BtlResultInfo* tally = battleState->Result();
    if (!tally)
        return;
    for (const BtlResultInfo::Unit& result : tally->units) {
        if (!result)
            continue;
        // Client units are looked up by the owned card's id, the others by UUID.
        const Ref<BattleUnit> unit =
            result->IsClientTeam() ? GetUnitFromUserCardId(result->UserCardId) : GetUnitFromUUID(result->UUID);
        // A result whose unit is no longer in the battle keeps the values written last.
        if (!unit)
            continue;
        result->NowHp = unit->NowHp();
        result->NowOhgi = unit->Status().NowGauge();
    }
}

} // namespace VQX::Battle
