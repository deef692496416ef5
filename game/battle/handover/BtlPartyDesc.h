#pragma once

#include "engine/base/Math.h"
#include "game/battle/handover/BtlPartyCharaDesc.h"

#include <array>

namespace VQX {
class UserQuestDetailData;
}

// Who fights, before any unit exists. The descriptors refer to the party's slots and the master rows, and do not change
// after the set-up.
namespace VQX::Battle {

// Where a side stands: the front line's four places, then the back line's.
struct Placement {
    std::array<Vector3, 8> positions{};
    Vector3 centerPos{};
    bool isFound = false;
};

// A support card of a player's party.
class BtlPartySupportDesc {
public:
    void Init(const UserPartyData& party, int index);

    std::shared_ptr<UserSupportCardData> GetUserSupportCardData() const;
    std::string SupportCharaMasterID() const;
    std::string SkillSoundID() const;
    int Rarity() const;
    std::string CardPictureMasterID() const;
    std::string SkillSequenceID() const;
    int SkillLevel() const;
    std::shared_ptr<MASTER_DATA_SKILL> skill(int no) const;

    std::shared_ptr<UserPartySupportData> supportData;

private:
    const MASTER_DATA_SUPPORT_CARD& CardRow() const;
};

// A player's party, or the enemies of one wave.
class BtlPartyDesc {
public:
    // The friend's leader may be none. She takes the first free slot, or else the bench.
    void Init(std::shared_ptr<UserPartyData> inData, std::shared_ptr<UserPartyUnitData> friendLeaderData);
    void Init(std::shared_ptr<MASTER_DATA_BATTLE_PARTY> row);
    // Chooses who plays the entry motion: the first member during the first lessons, and later any.
    void UpdateEnterDemoUnit();

    std::shared_ptr<UserFormationData> formationData() const;
    std::string InputCameraID() const;
    std::string DefaultCameraID() const;

    std::shared_ptr<UserPartyData> partyData_User;
    std::shared_ptr<MASTER_DATA_BATTLE_PARTY> partyData_Enemy;
    std::vector<std::shared_ptr<BtlPartyCharaDesc>> charas;
    std::vector<std::shared_ptr<BtlPartySupportDesc>> supports;
    Placement placement; // of an enemy party

private:
    BtlPartyCharaDesc& AddMember();
    int FirstFreeSlot() const;
};

// The enemies' stage.
class BtlQuestDesc {
public:
    // Absent waves are left out, so that later ones move up.
    void Init(std::shared_ptr<MASTER_DATA_BATTLE_STAGE> stage);

    std::string BackGround() const;
    std::string battle_stage_master_id() const;

    std::shared_ptr<MASTER_DATA_BATTLE_STAGE> battleStage;
    std::shared_ptr<UserQuestDetailData> questDetailData; // may be none
    std::string questGroupName;
    std::vector<std::shared_ptr<BtlPartyDesc>> parties;
    std::vector<std::string> bgms; // one for each party
    std::string backGround;        // replaces the stage's
};

} // namespace VQX::Battle
