/*
 * Owns a fixed set of party presets, passes on their change events, and handles selection, copying
 * and comparison. The preset objects are made once and only their content changes, which keeps the
 * subscriptions valid. A preset counts once it has an id, so numbered presets must stand at the
 * front of the array. The defence deck is reached by a fixed index, not by its selection flag.
 */
#include "game/data/player/party/UserPartySack.h"

namespace VQX {

using GameDefine::PARTY_PRESET_MAX;

UserPartySack::UserPartySack()
{
    for (int index = 0; index < PARTY_PRESET_MAX; ++index) {
        dataList[index] = std::make_shared<UserPartyData>();
        // The preset id is read when the event is raised, so numbering the presets later, as
        // SeedPresets does, needs no new subscription.
        subscriptions[index] = dataList[index]->EventChangeParty.Subscribe([this](const UserPartyData& party) {
            EventPartyParamChange.Raise(party.UserOrganizationPresetID(), party);
        });
    }
}

// A screen may still hold a preset.
UserPartySack::~UserPartySack()
{
    // The handlers hold `this`. A preset that outlives the sack would otherwise call into a
    // destroyed object at its next change.
    for (int index = 0; index < PARTY_PRESET_MAX; ++index)
        dataList[index]->EventChangeParty.Unsubscribe(subscriptions[index]);
}

void UserPartySack::Clear()
{
    // This sets every preset id to 0, so DataNum gives 0 until SeedPresets or a copy brings ids
    // back.
    for (const auto& party : dataList)
        party->Clear();
}

void UserPartySack::SeedPresets()
{
    for (int index = 0; index < PARTY_PRESET_MAX; ++index) {
        dataList[index]->UserOrganizationPresetID = index + 1;
        // Index 0 becomes preset 1 and is selected. The flag is assigned directly, so no change
        // event is raised, and the slots are left alone.
        dataList[index]->IsSelected = index == 0;
    }
}

void UserPartySack::Copy(const UserPartySack& source)
{
    for (int index = 0; index < PARTY_PRESET_MAX; ++index)
        dataList[index]->Copy(*source.dataList[index], true);
}

void UserPartySack::CopyNormalPresets(const UserPartySack& source)
{
    for (int index = 0; index < GameDefine::PARTY_MAIN_PRESET_MAX; ++index)
        dataList[index]->Copy(*source.dataList[index], true);
}

bool UserPartySack::Compare(const UserPartySack& other, bool isPveDefenseDeck) const
{
    // The selection is compared separately because UserPartyData::Compare ignores it. For the
    // defence deck both sides give the same fixed index, so the contents alone decide.
    return GetSelectedIndex(isPveDefenseDeck) == other.GetSelectedIndex(isPveDefenseDeck) &&
           AreRecordsEqual(dataList, other.dataList);
}

int UserPartySack::DataNum() const
{
    return static_cast<int>(std::ranges::count_if(dataList, std::not_fn(&UserPartyData::IsEmpty)));
}

std::shared_ptr<UserPartyData> UserPartySack::GetPartyData_ByIndex(int index, bool isClone) const
{
    // With three numbered presets, indexes 0 to 2 are answered and 3 gives none, although an
    // object exists there.
    return index < DataNum() ? CloneIf(isClone, ElementOrEmpty(dataList, index)) : nullptr;
}

std::shared_ptr<UserPartyData> UserPartySack::GetPartyData_ByPresetID(int presetID, bool isClone) const
{
    return CloneIf(isClone, FindRecord(dataList, &UserPartyData::UserOrganizationPresetID, presetID));
}

int UserPartySack::GetIndex_ByPresetID(int presetID) const
{
    return IndexOfRecord(dataList, GetPartyData_ByPresetID(presetID));
}

std::shared_ptr<UserPartyData> UserPartySack::GetSelectedData(bool isClone, bool isPveDefenseDeck)
{
    // Comes before the clone is made, so that the copy carries the fresh support records too.
    UpdateSupportReadData();
    return CloneIf(isClone, ElementOrEmpty(dataList, GetSelectedIndex(isPveDefenseDeck)));
}

int UserPartySack::GetSelectedIndex(bool isPveDefenseDeck) const
{
    if (isPveDefenseDeck)
        return GameDefine::PARTY_PVE_DEFENSE_INDEX;
    return IndexOfRecord(dataList, FindRecord(dataList, &UserPartyData::IsSelected, true));
}

int UserPartySack::GetSelectedPresetID(bool isPveDefenseDeck) const
{
    const auto party = ElementOrEmpty(dataList, GetSelectedIndex(isPveDefenseDeck));
    return party ? party->UserOrganizationPresetID() : 0;
}

void UserPartySack::ChangeSelectedData(int selectedIndex)
{
    // Presets change in index order, each raising its event at once. Going from index 0 to 2, the
    // first event comes while none is selected; going from 2 to 0, while both are. An index that
    // matches no numbered preset deselects them all.
    for (int index = 0; index < DataNum(); ++index)
        dataList[index]->SetSelected(index == selectedIndex);
}

bool UserPartySack::IsEquippedMainUnit(int id) const
{
    return std::ranges::any_of(dataList, [id](const auto& party) { return party->IsEquippedMainUnit(id); });
}

bool UserPartySack::IsEquippedAppendUnit(int id) const
{
    return std::ranges::any_of(dataList, [id](const auto& party) { return party->IsEquippedAppendUnit(id); });
}

bool UserPartySack::IsEquippedAmulet(int id) const
{
    return std::ranges::any_of(dataList, [id](const auto& party) { return party->IsEquippedAmulet(id); });
}

void UserPartySack::CheckAndAdjustCorrectData(bool isRunEvent)
{
    for (int index = 0; index < DataNum(); ++index)
        dataList[index]->CheckAndAdjustCorrectData(isRunEvent);
}

void UserPartySack::LeaveOutWhatIsNotOwned(const UserData& owner)
{
    for (int index = 0; index < GameDefine::PARTY_MAIN_PRESET_MAX; ++index)
        dataList[index]->LeaveOutWhatIsNotOwned(owner);
    // Has to follow the removal, which can leave a leader's slot without a card. It covers every
    // numbered preset, while the removal covers the normal ones only.
    CheckAndAdjustCorrectData(false);
}

void UserPartySack::UpdateReadData()
{
    for (const auto& party : dataList)
        party->UpdateReadDeepData_FromLocal();
}

void UserPartySack::UpdateSupportReadData()
{
    for (const auto& party : dataList)
        party->UpdateSupportReadData_FromLocal();
}

} // namespace VQX
