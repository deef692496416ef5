/*
 * Fills, copies, compares and clears one party preset, and works out its combat power. The
 * constructor makes the slot objects, and the code here then changes them in place. Ids say what
 * the party holds, while the records beside them are a cache that UpdateReadDeepData_FromLocal
 * fetches again by id. Lookups hand out the party's own slots unless a clone is asked for.
 * Calculations combine a slot with the formation's effect and the leader.
 */
#include "game/data/player/party/UserPartyData.h"

#include "game/data/player/UserData.h"
#include "game/data/player/cards/UserSupportCardData.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/party/DebugPartyInitDesc.h"
#include "game/data/player/party/UserFormationData.h"
#include "game/data/wire/player/OwnedRecords.h"
#include "game/data/wire/player/PartyRecords.h"

namespace VQX {
namespace {

template <class Slots>
int CountFilled(const Slots& slots)
{
    return static_cast<int>(std::ranges::count_if(slots, [](const auto& slot) { return !slot->IsEmpty(); }));
}

// A test party belongs to the player of this id and has this formation. Each of its records takes its slot number,
// counted from 1, as its user id, so that none of them is taken for another.
constexpr int DebugOwnerID = 1;
constexpr int DebugFormationID = 1;
constexpr int DebugRecordLevel = 1;

// Builds a card row as the server would send it, so that a test party goes through the same slot
// setters as a real one. Members not named in the braces get their default values.
ResponseUserCardData_Shallow DebugCardRow(int slotNo, const std::string& masterID)
{
    return {.user_card_id = slotNo,
            .user_id = DebugOwnerID,
            .card_master_id = masterID,
            .board_level = DebugRecordLevel,
            .ohgi_level = GameDefine::OHGI_LEVEL_DEFAULT};
}

ResponseUserWeaponData_Shallow DebugWeaponRow(int slotNo, const std::string& masterID)
{
    return {.user_weapon_id = slotNo, .user_id = DebugOwnerID, .weapon_master_id = masterID, .level = DebugRecordLevel};
}

ResponseUserAmuletData_Shallow DebugAmuletRow(int slotNo, const std::string& masterID)
{
    return {.user_amulet_id = slotNo, .user_id = DebugOwnerID, .amulet_master_id = masterID};
}

ResponseUserSupportCard_Shallow DebugSupportRow(int slotNo, const std::string& masterID)
{
    return {.user_support_chara_id = slotNo,
            .user_id = DebugOwnerID,
            .support_chara_master_id = masterID,
            .level = DebugRecordLevel};
}

} // namespace

UserPartyData::UserPartyData()
{
    // The lambda runs once for each element, so every slot gets an object of its own. Filling the
    // array with one pointer would make all slots share the same content.
    std::ranges::generate(unitDatas, [] { return std::make_shared<UserPartyUnitData>(); });
    std::ranges::generate(supportDatas, [] { return std::make_shared<UserPartySupportData>(); });
}

void UserPartyData::SetData_Deep(const ResponseUserPartyData_Deep& row)
{
    // SetDeepRow covers what both row types share. The owner's name and the appended card are set
    // here because the PVE form has no name to read and passes its appended card to a different
    // setter.
    SetDeepRow(row);
    UserName = row.user_name;
    for (int index = 0; index < UnitFrameNum(); ++index)
        unitDatas[index]->SetEquipUnit(*row.units[index].append01_user_card_id);
}

void UserPartyData::PVESetData_Deep(const PVEResponseUserPartyData_Deep& row)
{
    SetDeepRow(row);
    for (int index = 0; index < UnitFrameNum(); ++index)
        unitDatas[index]->PVESetEquipUnit(*row.units[index].append01_user_card_id);
}

// All that the two forms have in common.
template <class Row>
void UserPartyData::SetDeepRow(const Row& row)
{
    IsSelected = row.is_selected != 0;
    UserOrganizationPresetID = row.user_organization_preset_id;
    UserID = row.user_id;
    // The row's member is named like an id but points to the whole formation record. The id is
    // taken from inside it, and the next line builds the cached record from the same object.
    UserFormationID = row.user_formation_id->user_formation_id;
    readUserFormationData = UserFormationData::Create(*row.user_formation_id);
    for (int index = 0; index < UnitFrameNum(); ++index) {
        // The row must bring an entry for each unit slot, with its nested records present, since
        // they are indexed and dereferenced directly. The support loop below needs the same of its
        // entries.
        const auto& unit = row.units[index];
        UserPartyUnitData& slot = *unitDatas[index];
        slot.SetLeader(unit.is_leader != 0);
        slot.SetLine(static_cast<GameDefine::ELine>(unit.place));
        slot.SetMainUnit(*unit.user_card_id);
        slot.SetEquipWeapon(*unit.user_weapon_id);
        slot.SetEquipAmulet(*unit.user_amulet_id);
    }
    for (int index = 0; index < SupportFrameNum(); ++index)
        supportDatas[index]->SetSupport(*row.user_support_chara_id[index]);
}

void UserPartyData::SetData_Debug(const DebugPartyInitDesc& desc)
{
    // Has to come first: empty ids in the description are skipped further down, so whatever a slot
    // held before would otherwise stay in the test party.
    Clear();
    IsSelected = true;
    UserID = DebugOwnerID;
    SetDebugFormation(desc.formation_master_id);
    for (int index = 0; index < UnitFrameNum(); ++index)
        SetDebugUnit(index, desc);
    const std::vector<std::string> supports = desc.GetSupportIdArray();
    for (int index = 0; index < SupportFrameNum(); ++index) {
        if (!supports[index].empty())
            supportDatas[index]->SetSupport(DebugSupportRow(index + 1, supports[index]));
    }
}

// The accessories that the description gives a unit are left out: they belong to her character's outfit, and a
// party slot has no place for them.
void UserPartyData::SetDebugUnit(int index, const DebugPartyInitDesc& desc)
{
    const int slotNo = index + 1;
    const std::array lines = {desc.place01, desc.place02, desc.place03, desc.place04};
    const std::string card = desc.GetCardMasterIdArray()[index];
    const std::string weapon = desc.GetWeaponIdArray()[index];
    const std::string amulet = desc.GetAmuletIdArray()[index];

    UserPartyUnitData& slot = *unitDatas[index];
    // The description counts the leader from 1: leader_no 2 marks index 1. A number that fits no
    // slot, such as 0, leaves the party without a leader, and CalcCombatPower then gives 0.
    slot.SetLeader(slotNo == desc.leader_no);
    slot.SetLine(static_cast<GameDefine::ELine>(lines[index]));
    // A slot without a card still has its leader mark and line from above, but its weapon and
    // amulet ids are ignored.
    if (card.empty())
        return;
    slot.SetMainUnit(DebugCardRow(slotNo, card));
    if (!weapon.empty())
        slot.SetEquipWeapon(DebugWeaponRow(slotNo, weapon));
    if (!amulet.empty())
        slot.SetEquipAmulet(DebugAmuletRow(slotNo, amulet));
}

// Without a formation id the party has no formation, as with an empty id anywhere else in the description.
void UserPartyData::SetDebugFormation(const std::string& formationMasterID)
{
    if (formationMasterID.empty())
        return;
    UserFormationID = DebugFormationID;
    const ResponseUserFormationData_Shallow row = {.user_formation_id = DebugFormationID,
                                                   .user_id = DebugOwnerID,
                                                   .formation_master_id = formationMasterID,
                                                   .level = DebugRecordLevel};
    readUserFormationData = UserFormationData::Create(row);
}

void UserPartyData::UpdateReadDeepData_FromLocal()
{
    // Only the cached records are renewed; the party's ids stay as they are and serve as the keys.
    // Call this after changing ids directly, or the records will still describe the former ones.
    for (const auto& slot : unitDatas)
        slot->UpdateReadDataAll_FromLocal();
    UpdateSupportReadData_FromLocal();
    // If this yields no record, the formation id remains, but CreateFormationCalcParamElement
    // gives no effect because it looks at the record.
    readUserFormationData = GameManager::GetUserData().GetUserData_Formation_ByID(UserFormationID());
}

namespace {

// Gives the id back if the player has the card, and 0 otherwise, so the result can be written
// straight into a slot. Finding a record is not enough for a card: isHaveCard must agree too.
int OwnedUnitCard(const UserData& player, int id)
{
    const auto card = id != 0 ? player.GetUserData_UnitCard_ByID(id) : nullptr;
    return card && card->isHaveCard() ? id : 0;
}

int OwnedSupportCard(const UserData& player, int id)
{
    const auto card = id != 0 ? player.GetUserData_SupportCard_ByID(id) : nullptr;
    return card && card->isHaveCard() ? id : 0;
}

// The same answer for things whose mere record proves ownership: weapons, amulets and formations.
// `lookup` is a pointer to the UserData method that searches by id.
template <class Lookup>
int Owned(const UserData& player, int id, Lookup lookup)
{
    return id != 0 && (player.*lookup)(id) ? id : 0;
}

} // namespace

void UserPartyData::LeaveOutWhatIsNotOwned(const UserData& player)
{
    for (const auto& slot : unitDatas) {
        // Each place is looked up by its own id, so a missing weapon does not cost the slot its
        // card. An id that fails becomes 0, which the setter takes as an empty place.
        slot->SetMainUnit(OwnedUnitCard(player, slot->UserUnitCardID()));
        slot->SetEquipUnit(OwnedUnitCard(player, slot->UserAppendUnitCardID()));
        slot->SetEquipWeapon(Owned(player, slot->UserWeaponID(), &UserData::GetUserData_Weapon_ByID));
        slot->SetEquipAmulet(Owned(player, slot->UserAmuletID(), &UserData::GetUserData_Amulet_ByID));
    }
    for (const auto& slot : supportDatas)
        slot->SetSupport(OwnedSupportCard(player, slot->UserCardID()));
    UserFormationID = Owned(player, UserFormationID(), &UserData::GetUserData_Formation_ByID);
    // Comes last because it fetches by the ids just corrected. Ownership was judged by `player`,
    // whereas this reads from GameManager's user data.
    UpdateReadDeepData_FromLocal();
}

void UserPartyData::UpdateSupportReadData_FromLocal()
{
    for (const auto& slot : supportDatas)
        slot->UpdateSupportCardReadData_FromLocal();
}

void UserPartyData::Copy(const UserPartyData& source, bool isDeep)
{
    // Without `isDeep` the target stays the preset it was: copying preset 3 into preset 5 brings
    // over the owner, formation and slots, but the target keeps id 5 and its own selection.
    if (isDeep) {
        UserOrganizationPresetID = source.UserOrganizationPresetID;
        IsSelected = source.IsSelected;
    }
    UserID = source.UserID;
    UserFormationID = source.UserFormationID;
    // Cloned, so that the two parties do not share one formation record.
    readUserFormationData = CloneOrNone(source.readUserFormationData);
    // The slots are copied into the existing objects, so a slot pointer handed out earlier still
    // belongs to this party and shows the new content.
    for (int index = 0; index < UnitFrameNum(); ++index)
        unitDatas[index]->Copy(*source.unitDatas[index]);
    for (int index = 0; index < SupportFrameNum(); ++index)
        supportDatas[index]->Copy(*source.supportDatas[index]);
}

std::shared_ptr<UserPartyData> UserPartyData::Clone() const
{
    // The new party starts with no subscribers, and Copy does not touch the event, so edits to the
    // clone are not announced to those who listen to this party.
    auto party = std::make_shared<UserPartyData>();
    party->Copy(*this, true);
    return party;
}

bool UserPartyData::Compare(const UserPartyData& other) const
{
    return UserOrganizationPresetID() == other.UserOrganizationPresetID() && UserID() == other.UserID() &&
           UserFormationID() == other.UserFormationID() && AreRecordsEqual(unitDatas, other.unitDatas) &&
           AreRecordsEqual(supportDatas, other.supportDatas);
}

void UserPartyData::Clear()
{
    IsSelected = false;
    // A preset id below 1 is what makes IsEmpty true, so after this the party no longer counts in
    // UserPartySack::DataNum.
    UserOrganizationPresetID = 0;
    UserID = 0;
    ClearParty();
}

// Empties the content but keeps the preset id, owner and selection. IsEmpty therefore stays false
// for a numbered preset, even with nothing in its slots.
void UserPartyData::ClearParty()
{
    ClearPartySupportExcept();
    ClearSupport();
}

// Clears the formation and the unit slots and leaves the support cards in place.
void UserPartyData::ClearPartySupportExcept()
{
    ClearFormation();
    ClearMainUnit();
}

void UserPartyData::ClearMainUnit()
{
    for (const auto& slot : unitDatas)
        slot->Clear();
}

void UserPartyData::ClearSupport()
{
    for (const auto& slot : supportDatas)
        slot->Clear();
}

void UserPartyData::ClearFormation()
{
    UserFormationID = 0;
    readUserFormationData.reset();
}

void UserPartyData::SetSelected(bool isSelected)
{
    // An unchanged flag raises no event, so UserPartySack::ChangeSelectedData can call this on
    // every preset and only those that flip are announced.
    if (IsSelected() == isSelected)
        return;
    // Set before the event, so that subscribers already read the new state.
    IsSelected = isSelected;
    RunEventChangeParty();
}

int UserPartyData::UnitDataNum() const
{
    return CountFilled(unitDatas);
}

int UserPartyData::SupportDataSetNum() const
{
    return CountFilled(supportDatas);
}

// An index outside the slots gives none. Without `isClone` the caller gets the slot the party
// itself uses, and changes made through it change the party.
UserPartyData::UnitSlot UserPartyData::GetUnitData(int index, bool isClone) const
{
    return CloneIf(isClone, ElementOrEmpty(unitDatas, index));
}

UserPartyData::UnitSlot UserPartyData::GetLeaderUnitData(bool isClone) const
{
    return CloneIf(isClone, FindRecord(unitDatas, &UserPartyUnitData::IsLeader, true));
}

UserPartyData::UnitSlot UserPartyData::FindSlot(SlotId place, int id, bool isClone) const
{
    // 0 is the id of an empty place. Searching for it would find the first slot with nothing
    // there, so it is answered with none.
    return id == 0 ? nullptr : CloneIf(isClone, FindRecord(unitDatas, place, id));
}

UserPartyData::UnitSlot UserPartyData::GetUnitData_ByMainUnitUserID(int id, bool isClone) const
{
    return FindSlot(&UserPartyUnitData::UserUnitCardID, id, isClone);
}

UserPartyData::UnitSlot UserPartyData::GetUnitData_ByEquipUserWeaponID(int id, bool isClone) const
{
    return FindSlot(&UserPartyUnitData::UserWeaponID, id, isClone);
}

UserPartyData::UnitSlot UserPartyData::GetUnitData_ByEquipUserUnitID(int id, bool isClone) const
{
    return FindSlot(&UserPartyUnitData::UserAppendUnitCardID, id, isClone);
}

UserPartyData::UnitSlot UserPartyData::GetUnitData_ByEquipUserAmuletID(int id, bool isClone) const
{
    return FindSlot(&UserPartyUnitData::UserAmuletID, id, isClone);
}

UserPartyData::UnitSlot UserPartyData::GetUnitData_ByMainUnitCharacterMasterID(const std::string& id,
                                                                               bool isClone) const
{
    return id.empty() ? nullptr : CloneIf(isClone, FindRecord(unitDatas, &UserPartyUnitData::CharacterMasterID, id));
}

UserPartyData::SupportSlot UserPartyData::GetSupportData(int index, bool isClone) const
{
    return CloneIf(isClone, ElementOrEmpty(supportDatas, index));
}

// The vector is new, but without `isClone` its pointers are the party's own slots. Empty slots are
// included, so a position in it is also the slot index.
std::vector<UserPartyData::UnitSlot> UserPartyData::GetUnitDatas(bool isClone) const
{
    const std::vector<UnitSlot> slots(unitDatas.begin(), unitDatas.end());
    return isClone ? CloneRecords(slots) : slots;
}

std::vector<int> UserPartyData::SupportUserIDLists() const
{
    return CollectIds(std::vector(supportDatas.begin(), supportDatas.end()), &UserPartySupportData::UserCardID);
}

int UserPartyData::GetSupportEmptyIndex() const
{
    // When no slot is empty the search finds none, and its index is -1; CheckSupportParty takes a
    // negative result as a full set. With the first three filled and the fourth empty the result
    // is 3.
    return IndexOfRecord(supportDatas, FindRecord(supportDatas, &UserPartySupportData::IsEmpty));
}

// Unlike FindSlot this passes over empty slots and can leave one out. With weapon 7 only in slot
// 2, asking with exceptIndex 2 gives false, and with the default -1, which matches no slot, true.
bool UserPartyData::IsHeld(SlotId place, int id, int exceptIndex) const
{
    // Id 0 ends the loop before its first pass, so an empty place never counts as held.
    for (int index = 0; id != 0 && index < UnitFrameNum(); ++index) {
        const UserPartyUnitData& slot = *unitDatas[index];
        if (index != exceptIndex && !slot.IsEmpty() && (slot.*place)() == id)
            return true;
    }
    return false;
}

// Gives a line for each slot, filled or not, so the result can be passed back to SetUnitDataLine
// unchanged.
std::vector<GameDefine::ELine> UserPartyData::UnitDataLine() const
{
    std::vector<GameDefine::ELine> lines;
    for (const auto& slot : unitDatas)
        lines.push_back(slot->Line());
    return lines;
}

void UserPartyData::SetUnitDataLine(std::span<const GameDefine::ELine> lines)
{
    // The shorter length decides: two lines set slots 0 and 1 and leave the rest, and surplus
    // lines are ignored.
    for (std::size_t index = 0; index < std::min(lines.size(), unitDatas.size()); ++index)
        unitDatas[index]->SetLine(lines[index]);
}

int UserPartyData::CalcCombatPower() const
{
    const UnitSlot leader = GetLeaderUnitData();
    int power = 0;
    // Without a leader the loop does not run and the power is 0, however many slots are filled.
    // With one, each filled slot adds its own value, worked out with the formation effect for its
    // position and with the leader.
    for (int index = 0; leader && index < UnitFrameNum(); ++index) {
        if (!unitDatas[index]->IsEmpty())
            power += unitDatas[index]->CalcCombatPower(CreateFormationCalcParamElement(index), leader);
    }
    return power;
}

int UserPartyData::CalcParameter(int index, GameDefine::EUnitParameterType type) const
{
    const UnitSlot slot = GetUnitData(index);
    // Covers an index outside the party as well as an empty slot. A missing leader does not end
    // the calculation here, as it does in CalcCombatPower: the slot is then given a null leader.
    if (UserPartyUnitData::IsNullOrEmpty(slot))
        return 0;
    return slot->CalcParameter(type, CreateFormationCalcParamElement(index), GetLeaderUnitData());
}

ParamCalculator::SFormationParamElement UserPartyData::CreateFormationCalcParamElement(int index) const
{
    const UnitSlot slot = GetUnitData(index);
    // An empty element means no formation effect. An empty slot is not sorted out here; both
    // callers above do that first.
    if (!slot || !readUserFormationData)
        return {};
    // The effect depends on both the slot's position and its line, so it must be fetched again
    // after either changes.
    return {readUserFormationData->GetReadMasterDataFormationEffect(index, slot->Line()),
            readUserFormationData->Level()};
}

} // namespace VQX
