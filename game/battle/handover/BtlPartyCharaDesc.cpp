/*
 * Gives the battle one view of a fighter, whether it is a card that a player owns or an enemy of a
 * wave. One of the two Init methods sets the source and clears the other, and the getters choose
 * by which of the two is set. Where a source or a row is missing, OrEmpty supplies an empty one,
 * so that reads end in empty values and need no null checks. Parameters and sound names also
 * depend on the shared BattleData, which is read at the moment of the call.
 */
#include "game/battle/handover/BtlPartyCharaDesc.h"

#include "engine/base/Strings.h"
#include "game/battle/handover/BattleData.h"
#include "game/battle/handover/BattleVoiceBanks.h"
#include "game/battle/handover/OrEmpty.h"
#include "game/core/util/Util.h"
#include "game/data/master/battle/BattleEnemy.h"
#include "game/data/master/battle/BattleParameters.h"
#include "game/data/master/battle/BattleParty.h"
#include "game/data/master/tables/Character.h"
#include "game/data/master/tables/Skill.h"
#include "game/data/master/tables/UnitCard.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/equipment/UserWeaponData.h"
#include "game/data/player/party/UserPartyUnitData.h"
#include "game/data/player/wardrobe/UserCharacterData.h"

namespace VQX::Battle {
namespace {

using Enemy = MASTER_DATA_BATTLE_ENEMY;

// Splits an enemy's index into line and slot: index 5 is slot 1 of the back line.
constexpr int SlotsPerLine = 4;
constexpr int LastCharacterWithOwnCostume = 15;
constexpr std::size_t MotionGroupLength = 6;

// Where an enemy's row keeps one parameter. Resistances do not grow.
struct EnemyParameter {
    EBtlParamName name;
    MasterInt Enemy::* base;
    MasterInt Enemy::* perLevel = nullptr;
};

// A parameter that is not listed here counts as 0 for an enemy.
constexpr EnemyParameter EnemyParameters[] = {
    {EBtlParamName::Off, &Enemy::ATK, &Enemy::ATK_Diff},    {EBtlParamName::Def, &Enemy::DEF, &Enemy::DEF_Diff},
    {EBtlParamName::Phy, &Enemy::VIT, &Enemy::VIT_Diff},    {EBtlParamName::Men, &Enemy::MND, &Enemy::MND_Diff},
    {EBtlParamName::Life, &Enemy::LIFE, &Enemy::LIFE_Diff}, {EBtlParamName::Agi, &Enemy::DEX, &Enemy::DEX_Diff},
    {EBtlParamName::Con, &Enemy::CON, &Enemy::CON_Diff},    {EBtlParamName::Dge, &Enemy::AVO, &Enemy::AVO_Diff},
    {EBtlParamName::Cri, &Enemy::FAT, &Enemy::FAT_Diff},    {EBtlParamName::Ls, &Enemy::SUC, &Enemy::SUC_Diff},
    {EBtlParamName::ResPoison, &Enemy::PrmRstPsn},          {EBtlParamName::ResBleed, &Enemy::PrmRstHrt},
    {EBtlParamName::ResBlkChn, &Enemy::PrmRstCmb},          {EBtlParamName::ResParalysis, &Enemy::PrmRstPrz},
    {EBtlParamName::ResBlkOhg, &Enemy::PrmRstOhg},          {EBtlParamName::ResBlind, &Enemy::PrmRstDrk},
    {EBtlParamName::ResOhgMinus, &Enemy::PrmRstOhgMinus},   {EBtlParamName::ResOhgStop, &Enemy::PrmRstOhgStop},
    {EBtlParamName::ResFreeze, &Enemy::PrmRstFreeze},
};

int ParameterAtLevel(const Enemy& enemy, EBtlParamName name, int level)
{
    const auto* parameter = std::ranges::find(EnemyParameters, name, &EnemyParameter::name);
    if (parameter == std::end(EnemyParameters))
        return 0;
    // The row holds the values of level 1, so growth counts from there: base 100 with 5 per level
    // gives 145 at level 10. A parameter without growth keeps its base.
    const int growth = parameter->perLevel ? (enemy.*parameter->perLevel)() * (level - 1) : 0;
    return (enemy.*parameter->base)() + growth;
}

// -1 for a type that is no skill's.
template <class Type>
int SkillSlotOf(Type type)
{
    // Relies on the skill types following one another without a gap, so that Skill3 gives 3.
    return type >= Type::Skill0 && type <= Type::Skill19 ? static_cast<int>(type) - static_cast<int>(Type::Skill0) : -1;
}

std::string ChainMotionOf(const std::string& motionID)
{
    // The first six characters name the group: "abc123_win" gives "abc123_chn". A shorter id has
    // no group and gives an empty name.
    return motionID.size() < MotionGroupLength ? "" : motionID.substr(0, MotionGroupLength) + "_chn";
}

std::string DefaultCostumeOf(const std::string& characterID)
{
    // "OVRA_0007" gives "CST_0007", while "OVRA_0016" is past the last character with a costume
    // and gives "CST_0000". An id that is no number becomes -1 and takes the same way.
    const int number = Strings::ParseInt(Strings::Replace(characterID, "OVRA_", "")).value_or(-1);
    const bool hasOwn = number >= 0 && number <= LastCharacterWithOwnCostume;
    return hasOwn ? Strings::Replace(characterID, "OVRA_", "CST_") : "CST_0000";
}

std::string WithoutModelPrefix(const std::string& id)
{
    return Strings::Replace(id, "MDL_", "");
}

} // namespace

void BtlPartyCharaDesc::Init_UserPartyUnit(std::shared_ptr<UserPartyUnitData> unit, int slot,
                                           std::shared_ptr<UserPartyUnitData> leader)
{
    partyUnitData = std::move(unit);
    partyLeaderUnit = std::move(leader);
    // Has to be cleared, as several getters ask for the enemy's row first and would go on
    // answering for an earlier enemy.
    partyEnemyData = nullptr;
    unitIndex = -1;
    _slot = slot;

    const UserUnitCardData& card = OwnedCard();
    // The places are fixed: 0 is the ohgi, 1 to 3 the jingi, 4 and 5 the leader skills and 6 the
    // weapon's skill. A unit without a weapon still has the seventh place.
    skillDatas = {
        card.readMasterSkill_ohgi(),
        card.GetReadMasterSkill_jingi(0),
        card.GetReadMasterSkill_jingi(1),
        card.GetReadMasterSkill_jingi(2),
        card.GetReadMasterSkill_leader(0),
        card.GetReadMasterSkill_leader(1),
        OrEmpty(partyUnitData->readUserWeaponData).readMasterSkill_Weapon,
    };
}

void BtlPartyCharaDesc::Init(std::shared_ptr<MASTER_DATA_BATTLE_PARTY> row, int index)
{
    // The row, the cleared unit and the index have to be set before the calls below, since
    // GetMotionID and EnemyData read them.
    partyEnemyData = std::move(row);
    partyUnitData = nullptr;
    unitIndex = index;
    _slot = index % SlotsPerLine;
    initHp = partyEnemyData->GetBattleEnemyNowLife(index);
    // An enemy has an entry scene exactly when its demo names an entry motion.
    IsEnterDemoUnit = !GetMotionID(EMotionType::Entry).empty();

    skillDatas.clear();
    for (int skillSlot = 0; skillSlot < Enemy::SKILL_MAX; ++skillSlot) {
        const auto skill = EnemyData() ? EnemyData()->GetReadMasterDataSkill(skillSlot) : nullptr;
        // A skill without an id is stored as none and not left out, so that a place in the list
        // stays equal to the skill slot.
        skillDatas.push_back(skill && !skill->SkillMasterID().empty() ? skill : nullptr);
    }
}

std::shared_ptr<Enemy> BtlPartyCharaDesc::EnemyData() const
{
    // None for an owned unit, and callers have to expect none for an enemy's place too.
    return partyEnemyData ? ElementOrEmpty(partyEnemyData->exp_battle_enemy_master_data_list, unitIndex) : nullptr;
}

const UserUnitCardData& BtlPartyCharaDesc::OwnedCard() const
{
    // Two steps can be missing, the unit and its card; for an enemy this is an empty card.
    return OrEmpty(OrEmpty(partyUnitData).readUserUnitCardData);
}

const MASTER_DATA_UNIT_CARD& BtlPartyCharaDesc::CardRow() const
{
    return OrEmpty(OwnedCard().readMasterUnitCard);
}

const Enemy& BtlPartyCharaDesc::EnemyRow() const
{
    return OrEmpty(EnemyData());
}

std::string BtlPartyCharaDesc::master_id() const
{
    return partyEnemyData ? partyEnemyData->GetBattleEnemyMasterID(unitIndex) : OwnedCard().MasterCardID();
}

std::string BtlPartyCharaDesc::uuid() const
{
    // Owned units have no uuid and are told apart by UserUnitCardID.
    return partyEnemyData ? partyEnemyData->GetBattleEnemyUUID(unitIndex) : "";
}

int BtlPartyCharaDesc::UserUnitCardID() const
{
    return partyUnitData ? partyUnitData->UserUnitCardID() : 0;
}

std::string BtlPartyCharaDesc::character_name() const
{
    return partyUnitData ? OwnedCard().CharacterName_FromMaster() : EnemyRow().BattleEnemyName();
}

std::string BtlPartyCharaDesc::CharacterMasterID() const
{
    return partyUnitData ? CardRow().CharacterMasterID() : EnemyRow().CharacterMasterId();
}

GameDefine::EAttributeType BtlPartyCharaDesc::CharacterAttribute() const
{
    return partyUnitData ? CardRow().UnitAttributeType() : EnemyRow().CharacterAttributeType();
}

GameDefine::EAffiliation BtlPartyCharaDesc::Affiliation() const
{
    const auto& character = OwnedCard().readMasterChar;
    // Only the owned card's character is asked, so an enemy comes out as Invalid.
    return character ? character->Affiliation() : GameDefine::EAffiliation::Invalid;
}

bool BtlPartyCharaDesc::IsLeader() const
{
    return partyUnitData && partyUnitData->IsLeader();
}

bool BtlPartyCharaDesc::IsBoss() const
{
    return partyEnemyData && partyEnemyData->IsBoss(unitIndex);
}

int BtlPartyCharaDesc::level() const
{
    // For an owned unit this is a plain 1 and not the card's level; its strength comes from
    // CalcParameter.
    return partyEnemyData ? partyEnemyData->GetLevel(unitIndex) : 1;
}

GameDefine::ELine BtlPartyCharaDesc::line() const
{
    if (partyUnitData)
        return partyUnitData->Line();
    // Indexes 0 to 3 stand in front, the rest behind.
    return unitIndex < SlotsPerLine ? GameDefine::ELine::Front : GameDefine::ELine::Back;
}

int BtlPartyCharaDesc::UnitDataNo() const
{
    // Numbers start at 1, so slot 0 gives 1. An enemy's place that holds no enemy gives -1.
    if (partyUnitData)
        return slot() + 1;
    return EnemyData() ? unitIndex + 1 : -1;
}

int BtlPartyCharaDesc::GetInitialParam(EBtlParamName name, bool isClientTeam) const
{
    // An enemy's values come from its row and level alone; the side and the league's bonuses do
    // not matter.
    if (!partyUnitData)
        return ParameterAtLevel(EnemyRow(), name, level());

    const GameDefine::EUnitParameterType type = BattleDefine::GetUnitParameterTypeFromBtlParamName(name);
    if (type == GameDefine::EUnitParameterType::Invalid)
        return 0;
    // The bonuses are read now and not kept at Init, so they have to be set before the first
    // parameter is asked for. The flag picks the side they belong to.
    const BattleData& battle = GameManager::GetBattleData();
    return partyUnitData->CalcParameter(type, partyLeaderUnit,
                                        isClientTeam ? battle.pveEffectOvraParam : battle.pveEffectEnemyOvraParam);
}

std::shared_ptr<MASTER_DATA_BATTLE_AI_CTL> BtlPartyCharaDesc::GetAICtl() const
{
    return partyEnemyData ? ElementOrEmpty(partyEnemyData->exp_battle_ai_ctl_master_data_list, unitIndex) : nullptr;
}

int BtlPartyCharaDesc::GetAILevel() const
{
    return partyEnemyData ? partyEnemyData->GetBattleAILevel(unitIndex) : 1;
}

int BtlPartyCharaDesc::GetAttackSkillIndex() const
{
    // Enemies keep this skill in a slot of their own; -1 tells that an owned unit has none.
    return partyEnemyData ? Enemy::SKILL_OVERRIDE_ID : -1;
}

int BtlPartyCharaDesc::GetCounterSkillIndex() const
{
    return partyEnemyData ? Enemy::SKILL_COUNTER_ID : -1;
}

std::string BtlPartyCharaDesc::GetSkillSequenceId(int skillSlot) const
{
    // An owned unit has a sequence for slot 0 alone. Its other slots go to the empty enemy row.
    return partyUnitData && skillSlot == 0 ? CardRow().SkillSequenceID_Ohgi()
                                           : EnemyRow().GetSkillSequenceId(skillSlot);
}

int BtlPartyCharaDesc::GetSkillLevelFromType(EBtlSkillType type) const
{
    // Enemy skills have no levels of their own here and count as level 1.
    if (!partyUnitData)
        return 1;
    switch (type) {
    case EBtlSkillType::OhgiAl:
        return OwnedCard().OhgiLevel();
    case EBtlSkillType::Leader:
        return OwnedCard().LeaderSkillLevel();
    case EBtlSkillType::Jingi:
        return OwnedCard().JingiLevel();
    case EBtlSkillType::Sword:
        // A sword skill without a weapon is level 0, unlike the 1 of the types not listed.
        return partyUnitData->readUserWeaponData ? partyUnitData->readUserWeaponData->SkillLevel() : 0;
    default:
        return 1;
    }
}

std::string BtlPartyCharaDesc::ModelMasterID() const
{
    return model_master_id_debug.empty() ? EnemyRow().ModelMasterID() : "";
}

std::string BtlPartyCharaDesc::CardPictureMasterID() const
{
    return partyUnitData ? CardRow().CardPictureMasterID() : EnemyRow().CutinMasterID();
}

std::string BtlPartyCharaDesc::SoundMasterID() const
{
    return partyUnitData ? CardRow().BattleSoundMasterID() : EnemyRow().SoundMasterId();
}

std::string BtlPartyCharaDesc::GetWeaponID() const
{
    return partyUnitData ? WithoutModelPrefix(partyUnitData->WeaponMasterID()) : EnemyRow().CostumeWeaponModelID();
}

std::string BtlPartyCharaDesc::GetMotionID(EMotionType type) const
{
    // Fetched for each type, though just entry and victory use it; an owned unit gets an empty
    // demo.
    const MASTER_DATA_BATTLE_PARTY::Demo demo =
        OrEmpty(partyEnemyData).GetDemo(unitIndex).value_or(MASTER_DATA_BATTLE_PARTY::Demo{});
    switch (type) {
    case EMotionType::Common:
        return partyUnitData ? CardRow().BattleMotionMasterID() : EnemyRow().MotionMasterID();
    case EMotionType::Entry:
        return partyUnitData ? CardRow().BattleEntryMotionMasterID() : demo.enter;
    case EMotionType::Victory:
        return partyUnitData ? CardRow().BattleVictoryMotionMasterID() : demo.victory;
    case EMotionType::Chain:
        // An owned unit's chain motion is named after its victory motion, an enemy's after its
        // common one. The method calls itself once, as neither of those cases leads back here.
        return ChainMotionOf(GetMotionID(partyUnitData ? EMotionType::Victory : EMotionType::Common));
    case EMotionType::Skill0:
        return partyUnitData ? CardRow().SkillMotionID_Ohgi() : EnemyRow().GetSkillMotionId(0);
    default:
        // The further skills belong to enemies. A type that is no skill asks for slot -1.
        return EnemyRow().GetSkillMotionId(SkillSlotOf(type));
    }
}

std::string BtlPartyCharaDesc::GetSoundID(ESoundType type) const
{
    using BattleDefine::EVoiceBankType;
    // SoundParam0 is the variation in the bank's name. The season's code is always passed, but
    // CreateVoiceBank uses it just for entries and victories.
    const auto voiceBank = [this](EVoiceBankType bank) {
        return BattleDefine::CreateVoiceBank(bank, SoundMasterID(), SoundParam0,
                                             GameManager::GetBattleData().SeasonEventCode());
    };
    switch (type) {
    case ESoundType::Common:
        return voiceBank(EVoiceBankType::Common);
    case ESoundType::Entry:
        return voiceBank(EVoiceBankType::Enter);
    case ESoundType::Victory:
        return voiceBank(EVoiceBankType::Victory);
    case ESoundType::Player:
        return voiceBank(EVoiceBankType::Player);
    case ESoundType::Skill0:
        return partyUnitData ? CardRow().SkillSoundID_Ohgi() : EnemyRow().GetSkillSoundId(0);
    default:
        return EnemyRow().GetSkillSoundId(SkillSlotOf(type));
    }
}

std::string BtlPartyCharaDesc::GetCostumeModelID(ECostumeType type) const
{
    if (partyUnitData)
        return PlayerCostumeModelID(type);
    const Enemy& enemy = EnemyRow();
    // The order has to match ECostumeType, whose value is used as the index: body, three
    // accessories, weapon.
    const std::array models = {enemy.CostumeBodyModelID(), enemy.CostumeAcs1ModelID(), enemy.CostumeAcs2ModelID(),
                               enemy.CostumeAcs3ModelID(), enemy.CostumeWeaponModelID()};
    return ElementOrEmpty(models, static_cast<int>(type));
}

std::string BtlPartyCharaDesc::PlayerCostumeModelID(ECostumeType type) const
{
    const UserCharacterData& outfit = OrEmpty(CardRow().exp_character_user_data);
    if (type == ECostumeType::Wep)
        return WithoutModelPrefix(partyUnitData->WeaponModelMasterID());
    // Accessories are counted from 0 in the outfit, so Acs1 asks for 0.
    if (type != ECostumeType::Body)
        return outfit.GetEquipAcsCostumeModelID(static_cast<int>(type) - static_cast<int>(ECostumeType::Acs1));
    const std::string body = outfit.GetEquipBodyCostumeModelID();
    // The body is the one part with a fallback, so a character without a chosen costume still gets
    // a model.
    return body.empty() ? DefaultCostumeOf(CharacterMasterID()) : body;
}

BtlPartyCharaDesc::ECostumeSwordEquipment BtlPartyCharaDesc::GetCosutumeSwordEquipment() const
{
    return static_cast<ECostumeSwordEquipment>(EnemyRow().SwordEquipmentID());
}

int BtlPartyCharaDesc::GetVoiceConditionResult() const
{
    const std::vector<int>& results = OrEmpty(OwnedCard().readMasterChar).VoiceConditionResultList();
    // Picks one of the results at random, or 0 when there are none. The size is a fitting upper
    // bound only because that bound is never drawn. BattleUtil is not used, as each draw from it
    // would move the battle's seeded sequence on.
    return results.empty() ? 0 : results[Util::GetRandomInt(0, static_cast<int>(results.size()))];
}

} // namespace VQX::Battle
