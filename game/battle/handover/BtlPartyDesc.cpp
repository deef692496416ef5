/*
 * Builds the descriptors of both sides before a battle: a player's party from its preset, and an
 * enemy party for each wave of a stage that has a row. BtlQuestDesc::Init makes one BtlPartyDesc
 * per such wave, and a party's Init first clears itself, then appends a descriptor for each filled
 * slot or entry. The support card and stage getters read through OrEmpty, so a missing link gives
 * an empty record's value instead of a null access. The party, row or stage handed to Init must
 * itself not be null.
 */
#include "game/battle/handover/BtlPartyDesc.h"

#include "game/battle/handover/BattleData.h"
#include "game/battle/handover/OrEmpty.h"
#include "game/core/save/TutorialState.h"
#include "game/core/util/Util.h"
#include "game/data/master/battle/BattleEnemy.h"
#include "game/data/master/battle/BattleParty.h"
#include "game/data/master/battle/BattleStage.h"
#include "game/data/master/tables/SupportCard.h"
#include "game/data/player/cards/UserSupportCardData.h"
#include "game/data/player/party/UserPartyData.h"
#include "game/data/player/party/UserPartySupportData.h"
#include "game/data/player/party/UserPartyUnitData.h"

namespace VQX::Battle {

constexpr int BenchSlot = static_cast<int>(GameDefine::ESlot::SlotBench);

void BtlPartySupportDesc::Init(const UserPartyData& party, int index)
{
    supportData = party.GetSupportData(index);
}

std::shared_ptr<UserSupportCardData> BtlPartySupportDesc::GetUserSupportCardData() const
{
    return OrEmpty(supportData).readUserSupportCardData;
}

// Follows the support slot to the owned card and on to its master row, with an empty record
// standing in for a missing link, so the getters built on it need no null checks.
const MASTER_DATA_SUPPORT_CARD& BtlPartySupportDesc::CardRow() const
{
    return OrEmpty(OrEmpty(GetUserSupportCardData()).readMasterSupCard);
}

std::string BtlPartySupportDesc::SupportCharaMasterID() const
{
    return CardRow().SupportCharaMasterID();
}

std::string BtlPartySupportDesc::SkillSoundID() const
{
    return CardRow().SkillSoundID();
}

int BtlPartySupportDesc::Rarity() const
{
    return CardRow().Rarity();
}

std::string BtlPartySupportDesc::CardPictureMasterID() const
{
    return CardRow().CardPictureMasterID();
}

std::string BtlPartySupportDesc::SkillSequenceID() const
{
    return CardRow().SkillSequenceID();
}

int BtlPartySupportDesc::SkillLevel() const
{
    return OrEmpty(GetUserSupportCardData()).SkillLevel();
}

std::shared_ptr<MASTER_DATA_SKILL> BtlPartySupportDesc::skill(int no) const
{
    return ElementOrEmpty(CardRow().expSkillMasterData, no);
}

// Replaces all that the descriptor held, so a second call keeps no members or supports of the
// first. The preset is read through partyData_User because inData has been moved from.
void BtlPartyDesc::Init(std::shared_ptr<UserPartyData> inData, std::shared_ptr<UserPartyUnitData> friendLeaderData)
{
    *this = {};
    partyData_User = std::move(inData);
    const UserPartyData& preset = *partyData_User;
    constexpr bool Copy = true;

    for (int slot = 0; slot < preset.UnitFrameNum(); ++slot) {
        if (const auto unit = preset.GetUnitData(slot); !UserPartyUnitData::IsNullOrEmpty(unit))
            AddMember().Init_UserPartyUnit(unit, slot, preset.GetLeaderUnitData(Copy));
    }
    // Runs before the friend's leader joins, so this call chooses only among the player's own
    // members.
    UpdateEnterDemoUnit();

    if (!UserPartyUnitData::IsNullOrEmpty(friendLeaderData)) {
        const int slot = FirstFreeSlot();
        BtlPartyCharaDesc& member = AddMember();
        member.Init_UserPartyUnit(std::move(friendLeaderData), slot, preset.GetLeaderUnitData(Copy));
        member.is_friend = 1;
    }

    // Empty frames are skipped, so a place in supports is not a frame number: with only frames 0
    // and 2 filled, supports[1] is frame 2.
    for (int index = 0; index < preset.SupportFrameNum(); ++index) {
        if (!UserPartySupportData::IsNullOrEmpty(preset.GetSupportData(index)))
            supports.emplace_back(std::make_shared<BtlPartySupportDesc>())->Init(preset, index);
    }
}

void BtlPartyDesc::Init(std::shared_ptr<MASTER_DATA_BATTLE_PARTY> row)
{
    *this = {};
    partyData_Enemy = row;
    for (int index = 0; index < MASTER_DATA_BATTLE_PARTY::MAX_ENEMY_NUM; ++index) {
        // An absent entry is skipped without a null check here. A member is still given its index
        // in the row, not its place in charas, because the drop lookup goes by the row.
        if (!OrEmpty(row->exp_battle_enemy_master_data_list[index]).BattleEnemyMaasterID().empty())
            AddMember().Init(row, index);
    }
    placement = BattleData::CreatePositions(row->exp_battle_pattern_master_data, false);
}

BtlPartyCharaDesc& BtlPartyDesc::AddMember()
{
    return *charas.emplace_back(std::make_shared<BtlPartyCharaDesc>());
}

// Tries the slots below the bench in ascending order, so with 0 and 2 taken it gives 1.
int BtlPartyDesc::FirstFreeSlot() const
{
    for (int slot = 0; slot < BenchSlot; ++slot) {
        if (std::ranges::find(charas, slot, &BtlPartyCharaDesc::slot) == charas.end())
            return slot;
    }
    return BenchSlot;
}

void BtlPartyDesc::UpdateEnterDemoUnit()
{
    for (const auto& member : charas)
        member->IsEnterDemoUnit = false;
    if (charas.empty())
        return;

    const int first = GetTutorialState().isLinkEnd ? Util::GetRandomInt(0, GameDefine::PARTY_USER_UNIT_MAX) : 0;
    for (int step = 0; step < GameDefine::PARTY_USER_UNIT_MAX; ++step) {
        // The remainder wraps the walk round the list: with three members and first at 2 it visits
        // 2, then 0, then 1. It stops at the first member that has data and starts with HP left,
        // so a fallen one is passed over.
        BtlPartyCharaDesc& member = *charas[(first + step) % charas.size()];
        if ((member.IsUserDataUnit() || member.EnemyData()) && member.initHp > 0) {
            member.IsEnterDemoUnit = true;
            return;
        }
    }
}

std::shared_ptr<UserFormationData> BtlPartyDesc::formationData() const
{
    return partyData_User ? partyData_User->readUserFormationData : nullptr;
}

std::string BtlPartyDesc::InputCameraID() const
{
    return partyData_Enemy ? partyData_Enemy->InputCamera() : "cam_00";
}

std::string BtlPartyDesc::DefaultCameraID() const
{
    return partyData_Enemy ? partyData_Enemy->DefaultCamera() : "";
}

void BtlQuestDesc::Init(std::shared_ptr<MASTER_DATA_BATTLE_STAGE> stage)
{
    battleStage = std::move(stage);
    parties.clear();
    bgms.clear();
    for (int wave = 0; wave < MASTER_DATA_BATTLE_STAGE::WaveCount; ++wave) {
        if (const auto& row = battleStage->expBattleWavePartyMasterDataList[wave]) {
            parties.emplace_back(std::make_shared<BtlPartyDesc>())->Init(row);
            // Pushed together with the party so that both lists share an index. The track is asked
            // for by the original wave number: if wave 1 is absent, bgms[1] is that of wave 2.
            bgms.push_back(battleStage->GetBattleWaveBgmID(wave));
        }
    }
}

std::string BtlQuestDesc::BackGround() const
{
    return backGround.empty() ? OrEmpty(battleStage).BackGroundMasterID() : backGround;
}

std::string BtlQuestDesc::battle_stage_master_id() const
{
    return OrEmpty(battleStage).BattleStageMasterID();
}

} // namespace VQX::Battle
