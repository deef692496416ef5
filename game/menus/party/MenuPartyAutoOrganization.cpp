/*
 * Rebuilds a party in place from the player's collections, by filtering candidates, sorting them
 * with chains of comparison keys and offering the best to the party's own checks. SetParty_Auto
 * runs the steps in a fixed order: main units first, because the leader, the equipment and the
 * auxiliary units are chosen for slots that are already filled. The collections are read afresh in
 * each step, and the party itself is the only state passed along, so every check sees what the
 * earlier steps placed. When a filter leaves nobody, a window tells the player and a wider list is
 * used instead.
 */
#include "game/menus/party/MenuPartyAutoOrganization.h"

#include "engine/base/StableSort.h"
#include "game/core/define/EffectType.h"
#include "game/data/master/tables/Amulet.h"
#include "game/data/master/tables/Skill.h"
#include "game/data/master/tables/SupportCard.h"
#include "game/data/master/tables/UnitCard.h"
#include "game/data/master/tables/Weapon.h"
#include "game/data/player/ParamCalculator.h"
#include "game/data/player/UserData.h"
#include "game/data/player/cards/UserSupportCardData.h"
#include "game/data/player/cards/UserSupportCardSack.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/cards/UserUnitCardSack.h"
#include "game/data/player/equipment/UserAmuletData.h"
#include "game/data/player/equipment/UserAmuletSack.h"
#include "game/data/player/equipment/UserWeaponData.h"
#include "game/data/player/equipment/UserWeaponSack.h"
#include "game/data/player/party/UserFormationData.h"
#include "game/data/player/party/UserPartyData.h"
#include "game/data/player/party/UserPartyUnitData.h"
#include "game/data/records/tower/UserTowerFloorData.h"
#include "game/data/records/tower/UserTowerSack.h"
#include "game/menus/party/PartySettings.h"
#include "game/ui/icons/parts/Parts.h"
#include "game/ui/menu/dialogs/SysCmnDecideDialogWindow.h"

#include <functional>

namespace VQX::Menu {
namespace {

using Auto = MenuPartyAutoOrganization;
using Battle::EBtlEffectType;
using GameDefine::EAttributeType;
using GameDefine::EUnitParameterType;
using GameDefine::EUnitSpecialType;

// The result is one of the COMPARE_ID values: -1 puts a in front, 1 puts b in front, and 0 leaves
// the decision to the next key of a chain.
template <class Record>
using Compare = std::function<int(const Record& a, const Record& b)>;

// The larger value goes first.
int Higher(int a, int b)
{
    return a > b ? Auto::COMPARE_ID_FRONT : (a < b ? Auto::COMPARE_ID_BACK : Auto::COMPARE_ID_SAME);
}

// A record that has the thing goes first.
int HasFirst(bool a, bool b)
{
    return Higher(a ? 1 : 0, b ? 1 : 0);
}

// The first key that sees a difference decides and later keys are not asked. For two swords of
// rarity 3 with levels 10 and 20, the rarity key gives 0 and the level key gives 1, so the second
// sword goes first.
template <class Record>
int RunChain(const std::vector<Compare<Record>>& chain, const Record& a, const Record& b)
{
    for (const Compare<Record>& key : chain) {
        if (const int order = key(a, b); order != Auto::COMPARE_ID_SAME)
            return order;
    }
    return Auto::COMPARE_ID_SAME;
}

// Both elements are dereferenced for the keys, so the list must hold no null pointers; the
// functions that build the candidate lists drop them beforehand.
template <class Record>
void SortBy(std::vector<std::shared_ptr<Record>>& list, const std::vector<Compare<Record>>& chain)
{
    StableSort(list, [&chain](const auto& a, const auto& b) { return RunChain(chain, *a, *b); });
}

using UnitRecord = UserUnitCardData;

// A card without master data counts as rarity 1 here, whereas the sword, amulet and support
// versions below fall back to 0.
int MasterRarity(const UnitRecord& unit)
{
    return unit.readMasterUnitCard ? unit.Rarity_FromMaster() : 1;
}

// Rarity and attack only separate units of equal combat power: 5000 at rarity 1 still goes before
// 4900 at rarity 4.
const std::vector<Compare<UnitRecord>> COMPARE_MAIN_UNIT_FUNCS = {
    [](const UnitRecord& a, const UnitRecord& b) { return Higher(a.CombatPower(), b.CombatPower()); },
    [](const UnitRecord& a, const UnitRecord& b) { return Higher(MasterRarity(a), MasterRarity(b)); },
    [](const UnitRecord& a, const UnitRecord& b) {
        return Higher(a.CalcParameter(EUnitParameterType::PRM_OFF), b.CalcParameter(EUnitParameterType::PRM_OFF));
    },
};

// A slot without a main unit gives null, so callers must test the result before reading the skill.
std::shared_ptr<MASTER_DATA_SKILL> FirstLeaderSkill(const UserPartyUnitData& slot)
{
    return slot.readUserUnitCardData ? slot.readUserUnitCardData->GetReadMasterSkill_leader(0) : nullptr;
}

// Ranks by one kind of permanent rise that the first leader skill gives.
Compare<UserPartyUnitData> LeaderRise(EBtlEffectType effect, EUnitParameterType parameter)
{
    return [effect, parameter](const UserPartyUnitData& a, const UserPartyUnitData& b) {
        const auto skillA = FirstLeaderSkill(a);
        const auto skillB = FirstLeaderSkill(b);
        const bool isA = skillA && skillA->EffMain() == effect;
        const bool isB = skillB && skillB->EffMain() == effect;
        // Having the effect at all outranks any amount, so the amounts are compared only when both
        // slots have it.
        if (isA != isB)
            return HasFirst(isA, isB);
        // At this point isA equals isB, so neither skill has the effect and the next kind of rise
        // in the chain may decide.
        if (!isA)
            return Auto::COMPARE_ID_SAME;
        // Both skills are known to be non-null here, since isA and isB each include that test.
        return Higher(skillA->GetPermanentStatusUp(parameter, 1), skillB->GetPermanentStatusUp(parameter, 1));
    };
}

int CompareLeader(const UserPartyUnitData& a, const UserPartyUnitData& b)
{
    const bool hasA = a.IsHaveLeaderSkillData();
    const bool hasB = b.IsHaveLeaderSkillData();
    // Covers three cases at once: one slot with a leader skill beats one without, and two without
    // are a tie. The rises below are therefore compared only between slots that both have one.
    if (!hasA || !hasB)
        return HasFirst(hasA, hasB);
    // Attack comes before life, so a small attack rise beats even a large life rise. Leader skills
    // with neither effect tie with each other and rank behind both.
    static const std::vector<Compare<UserPartyUnitData>> rises = {
        LeaderRise(EBtlEffectType::Permanent_OffUp, EUnitParameterType::PRM_OFF),
        LeaderRise(EBtlEffectType::Permanent_LifeUp, EUnitParameterType::PRM_HP),
    };
    return RunChain(rises, a, b);
}

// Missing master data gives 0, which sorts the sword behind every one with a positive rarity
// instead of failing.
int WeaponRarity(const UserWeaponData& sword)
{
    return sword.readMasterWeapon ? sword.readMasterWeapon->Rarity() : 0;
}

bool WeaponHasSkill(const UserWeaponData& sword)
{
    return sword.readMasterWeapon && !sword.readMasterWeapon->SkillMasterID().empty();
}

// Rarity dominates: a sword of rarity 4 at level 1 goes before one of rarity 3 at level 50. Having
// a skill counts only when rarity, level and attack are all equal.
const std::vector<Compare<UserWeaponData>> COMPARE_WEAPON_FUNCS = {
    [](const UserWeaponData& a, const UserWeaponData& b) { return Higher(WeaponRarity(a), WeaponRarity(b)); },
    [](const UserWeaponData& a, const UserWeaponData& b) { return Higher(a.Level(), b.Level()); },
    [](const UserWeaponData& a, const UserWeaponData& b) {
        return Higher(a.CalcParameter(EUnitParameterType::PRM_OFF), b.CalcParameter(EUnitParameterType::PRM_OFF));
    },
    [](const UserWeaponData& a, const UserWeaponData& b) { return HasFirst(WeaponHasSkill(a), WeaponHasSkill(b)); },
};

int AmuletRarity(const UserAmuletData& amulet)
{
    return amulet.readMasterAmulet ? amulet.readMasterAmulet->Rarity() : 0;
}

// Level is no key of its own here; between amulets of equal rarity the calculated defence decides.
const std::vector<Compare<UserAmuletData>> COMPARE_AMULET_FUNCS = {
    [](const UserAmuletData& a, const UserAmuletData& b) { return Higher(AmuletRarity(a), AmuletRarity(b)); },
    [](const UserAmuletData& a, const UserAmuletData& b) {
        return Higher(a.CalcParameter(EUnitParameterType::PRM_DEF), b.CalcParameter(EUnitParameterType::PRM_DEF));
    },
};

// Ranks by what ParamCalculator computes for the card as an equipped unit, not by the card's own
// parameter. The value is computed again for both cards at each comparison.
Compare<UnitRecord> EquipShare(EUnitParameterType parameter)
{
    return [parameter](const UnitRecord& a, const UnitRecord& b) {
        return Higher(ParamCalculator::CalcEquipUnitParameter(parameter, a.CreateUnitCalcParamElement(), nullptr),
                      ParamCalculator::CalcEquipUnitParameter(parameter, b.CreateUnitCalcParamElement(), nullptr));
    };
}

// The equipped values only break ties in combat power, in the order attack, life, defence.
const std::vector<Compare<UnitRecord>> COMPARE_EQUIP_UNIT_FUNCS = {
    [](const UnitRecord& a, const UnitRecord& b) { return Higher(a.CombatPower(), b.CombatPower()); },
    EquipShare(EUnitParameterType::PRM_OFF),
    EquipShare(EUnitParameterType::PRM_HP),
    EquipShare(EUnitParameterType::PRM_DEF),
};

int SupportRarity(const UserSupportCardData& card)
{
    return card.readMasterSupCard ? card.readMasterSupCard->Rarity() : 0;
}

const std::vector<Compare<UserSupportCardData>> COMPARE_SUPPORT_FUNCS = {
    [](const UserSupportCardData& a, const UserSupportCardData& b) {
        return Higher(SupportRarity(a), SupportRarity(b));
    },
    [](const UserSupportCardData& a, const UserSupportCardData& b) { return Higher(a.Level(), b.Level()); },
};

// One pass over the support cards. The stages run in array order on the same deck, so an earlier
// stage has first choice of the places.
struct SupportStage {
    // A card fits when one of its skills has one of these as its main effect; Invalid in the list
    // admits every card.
    std::vector<EBtlEffectType> effects;
    // Limit for this stage alone, not for the deck. A negative number raises it to
    // PARTY_SUPPORT_MAX.
    int maxNum;
};

// Healers first, then regeneration, fixed damage and attack, then the best of the rest.
const SupportStage SupportStages[] = {
    {{EBtlEffectType::HealValue, EBtlEffectType::HealRate}, 2},
    {{EBtlEffectType::RegenValue}, 2},
    {{EBtlEffectType::DmgFix}, 2},
    {{EBtlEffectType::OffUp, EBtlEffectType::OffUp_Ex}, 2},
    {{EBtlEffectType::Invalid}, -1},
};

UserData& User()
{
    return GameManager::GetUserData();
}

// Only cards the player owns: the collection also holds a placeholder for every card she lacks.
Auto::Units OwnedUnits()
{
    // The vector is new on each call and shares only the records, so callers may sort it or erase
    // from it without touching the collection.
    Auto::Units units;
    for (const auto& unit : User().UnitCardSack().GetDatas(true)) {
        if (unit && unit->isHaveCard())
            units.push_back(unit);
    }
    return units;
}

bool HasBits(int word, int mask)
{
    return (word & mask) != 0;
}

// Example: word 12 holds the bits 4 and 8. A unit of rarity 3 reads bits[2], which is 4, and
// passes; one of rarity 2 reads bits[1], which is 2, and fails. The range test comes before the
// lookup because a rarity outside 1 to 4 has no entry in the array.
bool PassesRarity(const UnitRecord& unit, int word)
{
    constexpr int bits[] = {Auto::NARROWING_BIT_RARITY_1, Auto::NARROWING_BIT_RARITY_2, Auto::NARROWING_BIT_RARITY_3,
                            Auto::NARROWING_BIT_RARITY_4};
    const int rarity = MasterRarity(unit);
    return rarity >= 1 && rarity <= 4 && HasBits(word, bits[rarity - 1]);
}

// Example: word 48 is 16 plus 32 and admits Zan and Totu. A unit without master data gets Invalid,
// which no entry of the table holds, so it fails whatever the word is.
bool PassesAttribute(const UnitRecord& unit, int word)
{
    const std::pair<int, EAttributeType> bits[] = {
        {Auto::NARROWING_BIT_ATTRIBUTE_ZAN, EAttributeType::Zan},
        {Auto::NARROWING_BIT_ATTRIBUTE_TOTU, EAttributeType::Totu},
        {Auto::NARROWING_BIT_ATTRIBUTE_KAI, EAttributeType::Kai},
        {Auto::NARROWING_BIT_ATTRIBUTE_TEN, EAttributeType::Ten},
        {Auto::NARROWING_BIT_ATTRIBUTE_JIN, EAttributeType::Jin},
        {Auto::NARROWING_BIT_ATTRIBUTE_CHI, EAttributeType::Chi},
    };
    const EAttributeType attribute =
        unit.readMasterUnitCard ? unit.readMasterUnitCard->UnitAttributeType() : EAttributeType::Invalid;
    return std::ranges::any_of(bits,
                               [&](const auto& bit) { return HasBits(word, bit.first) && bit.second == attribute; });
}

// Reads the same word as the attribute filter; the two groups use separate bits, so each mask
// ignores the other's.
bool PassesSpecialType(const UnitRecord& unit, int word)
{
    const std::pair<int, EUnitSpecialType> bits[] = {
        {Auto::NARROWING_BIT_SPECIAL_TYPE_POW, EUnitSpecialType::POW},
        {Auto::NARROWING_BIT_SPECIAL_TYPE_DEF, EUnitSpecialType::DEF},
        {Auto::NARROWING_BIT_SPECIAL_TYPE_SUP, EUnitSpecialType::SUP},
    };
    if (!unit.readMasterUnitCard)
        return false;
    const EUnitSpecialType type = unit.readMasterUnitCard->SpecialType();
    return std::ranges::any_of(bits, [&](const auto& bit) { return HasBits(word, bit.first) && bit.second == type; });
}

// How many uses a run of the settings' floor takes from each unit; none outside the tower.
int FloorUseCount(const SMenuPartySettings& settings)
{
    const auto& tower = settings.towerEventData;
    const auto floor = tower ? tower->GetFloorDataForMasterID(settings.towerFloorMasterID) : nullptr;
    return floor ? std::max(floor->UseUnitCount(), 0) : 0;
}

// A unit may go up the floor while she has as many uses left as a run takes, and at least one.
void DropUsedUp(Auto::Units& list, const SMenuPartySettings& settings)
{
    // With a floor count of 2, a unit with one use left is dropped. With a count of 0 the limit
    // becomes 1, so a unit with none left is dropped as well.
    const int needed = std::max(FloorUseCount(settings), 1);
    std::erase_if(list, [&](const auto& unit) { return settings.GetTowerUseCount(unit->MasterCardID()) < needed; });
}

bool HasSupportEffect(const UserSupportCardData& card, const std::vector<EBtlEffectType>& effects)
{
    // Tested before the master data, so in the last stage even a card without master data counts
    // as fitting.
    if (std::ranges::find(effects, EBtlEffectType::Invalid) != effects.end())
        return true;
    if (!card.readMasterSupCard)
        return false;
    for (const auto& skill : card.readMasterSupCard->expSkillMasterData) {
        if (skill && std::ranges::find(effects, skill->EffMain()) != effects.end())
            return true;
    }
    return false;
}

void SetSupportByEffType(UserPartyData& party, const SupportStage& stage)
{
    if (party.CheckSupportParty())
        return;
    std::vector<std::shared_ptr<UserSupportCardData>> candidates;
    for (const auto& card : User().SupCardSack().DataList()) {
        // CheckSupport is asked against the deck as the earlier stages left it. Cards on an
        // expedition or waiting for one are passed over, even if nothing else would fill the
        // place.
        if (card && card->isHaveCard() && party.CheckSupport(card) && HasSupportEffect(*card, stage.effects) &&
            !card->IsExpedition_Doing() && card->Condition() != GameDefine::ESupportCondition::Expedition_Wait)
            candidates.push_back(card);
    }
    SortBy(candidates, COMPARE_SUPPORT_FUNCS);
    const int maxNum = stage.maxNum < 0 ? GameDefine::PARTY_SUPPORT_MAX : stage.maxNum;
    int added = 0;
    for (const auto& card : candidates) {
        // The party is asked again before each card, because every accepted card may have been the
        // one that completed the deck.
        if (added >= maxNum || party.CheckSupportParty())
            break;
        // Only accepted cards count towards the limit, so a refused one gives its turn to the next
        // in rank.
        if (party.SetSupport_Safe(card, false))
            ++added;
    }
}

// Keeps the order of the collection and tests for null first, so the check may use the record
// without testing it.
template <class Record, class Check>
std::vector<std::shared_ptr<Record>> Candidates(const std::vector<std::shared_ptr<Record>>& collection, Check isFree)
{
    std::vector<std::shared_ptr<Record>> candidates;
    for (const auto& record : collection) {
        if (record && isFree(record))
            candidates.push_back(record);
    }
    return candidates;
}

} // namespace

void MenuPartyAutoOrganization::SetParty_Auto(const std::shared_ptr<UserPartyData>& outParty, const BitFlags& bitFlag,
                                              const SMenuPartySettings& settings)
{
    if (!outParty)
        return;
    UserPartyData& party = *outParty;
    // With this bit set the player keeps the present support cards: the party is cleared around
    // them and the support step is left out.
    const bool isKeepSupports = HasBits(bitFlag[NARROWING_TAG_SUPPORT], NARROWING_BIT_SUPPORT);
    // The formation and the lines are copied before clearing, because they are put back onto the
    // rebuilt party further down.
    const std::shared_ptr<UserFormationData> formation = party.readUserFormationData;
    const std::vector<GameDefine::ELine> lines = party.UnitDataLine();

    if (isKeepSupports)
        party.ClearPartySupportExcept();
    else
        party.ClearParty();

    // Evaluated from the inside out: the narrowing gives a list, the tower limit cuts it, and the
    // rest is placed by strength.
    SetMainUnit_Auto(party, UnitTowerLimit(SetAttribute_Auto(party, bitFlag), settings));
    SetLeader_Auto(party);
    SetEquipWeapon_Auto(party);
    SetEquipAmulet_Auto(party);
    SetEquipUnit_Auto(party);
    if (!isKeepSupports)
        SetSupport_Auto(party);

    // The player's formation and lines survive the automatic choice. The lines go back to the
    // party and then to each slot's unit, matched by slot index; a slot without unit data is
    // skipped.
    party.ClearFormation();
    party.SetFormation_Safe(formation, false);
    party.SetUnitDataLine(lines);
    for (int slot = 0; slot < std::ssize(lines); ++slot) {
        if (const auto unit = party.GetUnitData(slot))
            unit->SetLine(lines[slot]);
    }
    party.RunEventChangeParty();
}

MenuPartyAutoOrganization::Units MenuPartyAutoOrganization::SetAttribute_Auto(UserPartyData& outParty,
                                                                              const BitFlags& bitFlag)
{
    outParty.ClearMainUnit();
    Units all = OwnedUnits();
    const int rarity = bitFlag[NARROWING_TAG_RARITY];
    const int kinds = bitFlag[NARROWING_TAG_ATTRIBUTE_SPECIAL];
    Units kept;
    for (const auto& unit : all) {
        // A group without any bit set does not narrow at all. Bits within a group are
        // alternatives, while the groups must all agree: rarity 12 with kinds 32784, which is 16
        // plus 32768, keeps units of rarity 3 or 4 that are both Zan and POW.
        if (HasBits(rarity, NARROWING_BIT_RARITY_ALL_BIT) && !PassesRarity(*unit, rarity))
            continue;
        if (HasBits(kinds, NARROWING_BIT_ATTRIBUTE_ALL_BIT) && !PassesAttribute(*unit, kinds))
            continue;
        if (HasBits(kinds, NARROWING_BIT_SPECIAL_TYPE_ALL_BIT) && !PassesSpecialType(*unit, kinds))
            continue;
        kept.push_back(unit);
    }
    if (!kept.empty())
        return kept;
    // Nobody matched, so the narrowing is dropped as a whole and the message says so. The player
    // who owns no unit also comes here and gets an empty list.
    _OpenErrorWindow();
    return all;
}

MenuPartyAutoOrganization::Units MenuPartyAutoOrganization::UnitTowerLimit(Units list,
                                                                           const SMenuPartySettings& settings)
{
    // The use count matters in tower mode alone; in other modes the list passes through unchanged.
    if (settings.mode != EMenuPartyMode::Tower)
        return list;
    DropUsedUp(list, settings);
    if (!list.empty())
        return list;
    // The second try gives up the player's narrowing but still respects the remaining uses.
    list = OwnedUnits();
    DropUsedUp(list, settings);
    if (!list.empty()) {
        _OpenErrorWindow();
        return list;
    }
    // No owned unit has enough uses left, so the use limit is given up too and the party is filled
    // from the whole collection after the message.
    _NotInTowerUnitWindow();
    return OwnedUnits();
}

// The list is taken by value, so sorting it here does not reorder the caller's.
void MenuPartyAutoOrganization::SetMainUnit_Auto(UserPartyData& outParty, Units list)
{
    outParty.ClearMainUnit();
    SortBy(list, COMPARE_MAIN_UNIT_FUNCS);
    int slot = 0;
    for (const auto& unit : list) {
        if (outParty.IsUnitSetMax() || slot >= outParty.UnitFrameNum())
            break;
        // A refused unit is skipped without moving the slot on, so the next in rank is tried for
        // the same place. The filled slots thus stay without gaps, and a skipped unit is not tried
        // again for a later slot.
        if (outParty.CheckOrganizeResultMainUnit(slot, unit) != UserPartyData::EOrganizeResult::Success)
            continue;
        outParty.SetMainUnit_Safe(slot, unit, false);
        ++slot;
    }
}

// Sorts a local vector of pointers, so the slots keep their places in the party and only their
// leader flags change. Each flag is written, true for the first and false for the rest, which also
// removes an earlier leader.
void MenuPartyAutoOrganization::SetLeader_Auto(UserPartyData& outParty)
{
    std::vector<std::shared_ptr<UserPartyUnitData>> slots = outParty.GetUnitDatas();
    StableSort(slots, [](const auto& a, const auto& b) { return CompareLeader(*a, *b); });
    for (int index = 0; index < std::ssize(slots); ++index)
        slots[index]->SetLeader(index == 0);
}

void MenuPartyAutoOrganization::SetEquipWeapon_Auto(UserPartyData& inParty)
{
    // All swords come off first, so that one worn in a later slot does not stand in the way of an
    // earlier one.
    inParty.RemoveWeapons(false);
    for (int slot = 0; slot < inParty.UnitFrameNum(); ++slot) {
        if (UserPartyUnitData::IsNullOrEmpty(inParty.GetUnitData(slot)))
            continue;
        // Asked anew for each slot after the previous ones took theirs, so lower slots have first
        // choice. A slot for which no sword passes stays without one.
        auto candidates = Candidates(User().WeaponSack().DataList(), [&](const auto& sword) {
            return inParty.CheckOrganizeResultEquipWeapon(slot, sword) == UserPartyData::EWeaponOrganizeResult::Success;
        });
        SortBy(candidates, COMPARE_WEAPON_FUNCS);
        if (!candidates.empty())
            inParty.SetEquipWeapon_Safe(slot, candidates.front(), false);
    }
}

// Works slot by slot like the sword step, with the amulets' own check and ranking.
void MenuPartyAutoOrganization::SetEquipAmulet_Auto(UserPartyData& inParty)
{
    inParty.RemoveAmulets(false);
    for (int slot = 0; slot < inParty.UnitFrameNum(); ++slot) {
        if (UserPartyUnitData::IsNullOrEmpty(inParty.GetUnitData(slot)))
            continue;
        auto candidates = Candidates(User().AmuletSack().DataList(), [&](const auto& amulet) {
            return inParty.CheckOrganizeResultEquipAmulet(slot, amulet) ==
                   UserPartyData::EAmuletOrganizeResult::Success;
        });
        SortBy(candidates, COMPARE_AMULET_FUNCS);
        if (!candidates.empty())
            inParty.SetEquipAmulet_Safe(slot, candidates.front(), false);
    }
}

void MenuPartyAutoOrganization::SetEquipUnit_Auto(UserPartyData& outParty)
{
    outParty.RemoveEquipUnits(false);
    for (int slot = 0; slot < outParty.UnitFrameNum(); ++slot) {
        if (UserPartyUnitData::IsNullOrEmpty(outParty.GetUnitData(slot)))
            continue;
        // Starts from all owned units, so the player's rarity, attribute and type narrowing does
        // not reach the auxiliary units. The party's check decides which of them this slot may
        // take.
        auto candidates = Candidates(OwnedUnits(), [&](const auto& unit) {
            return outParty.CheckOrganizeResultEquipUnit(slot, unit) ==
                   UserPartyData::EEquipUnitOrganizeResult::Success;
        });
        SortBy(candidates, COMPARE_EQUIP_UNIT_FUNCS);
        if (!candidates.empty())
            outParty.SetEquipUnit_Safe(slot, candidates.front(), false);
    }
}

// The first four stages add at most two cards each, so up to eight come in by effect; the last
// stage then fills what is left by rarity and level.
void MenuPartyAutoOrganization::SetSupport_Auto(UserPartyData& inPartyData)
{
    inPartyData.ClearSupport();
    for (const SupportStage& stage : SupportStages)
        SetSupportByEffType(inPartyData, stage);
}

// Serves both the empty narrowing and the tower's second try, so one run can open it twice.
// Nothing waits for the player's answer; the party is filled meanwhile.
void MenuPartyAutoOrganization::_OpenErrorWindow()
{
    GameManager::CreateDecideWindow({.text = Parts::MenuText("PARTY_AUTO_ORGNIZATION_ERROR")});
}

void MenuPartyAutoOrganization::_NotInTowerUnitWindow()
{
    GameManager::CreateDecideWindow({.title = Parts::MenuText("PARTY_AUTO_ORGNIZATION_TOWER_UNIT_TITLE"),
                                     .text = Parts::MenuText("PARTY_AUTO_ORGNIZATION_TOWER_UNIT_ERROR")});
}

} // namespace VQX::Menu
