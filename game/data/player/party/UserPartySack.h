#pragma once

#include "game/data/player/party/UserPartyData.h"

namespace VQX {

// Ten party presets, of which one is selected, and then the league's defence deck. The party screens edit a copy.
class UserPartySack {
public:
    UserPartySack();
    ~UserPartySack();

    // Passes on every preset's `EventChangeParty`, with the preset's id.
    Event<int, const UserPartyData&> EventPartyParamChange;

    void Clear();
    // Numbers the presets from 1 and selects the first. No file or reply holds the player's own.
    void SeedPresets();
    void Copy(const UserPartySack& source);
    // The ten normal presets, with the selection; the defence deck stays.
    void CopyNormalPresets(const UserPartySack& source);
    bool Compare(const UserPartySack& other, bool isPveDefenseDeck) const;

    // The presets that have an id.
    int DataNum() const;
    std::shared_ptr<UserPartyData> GetPartyData_ByIndex(int index, bool isClone = false) const;
    std::shared_ptr<UserPartyData> GetPartyData_ByPresetID(int presetID, bool isClone = false) const;
    int GetIndex_ByPresetID(int presetID) const;

    // With no preset selected these give none, -1 and 0. The first also re-reads all support cards.
    std::shared_ptr<UserPartyData> GetSelectedData(bool isClone = false, bool isPveDefenseDeck = false);
    int GetSelectedIndex(bool isPveDefenseDeck = false) const;
    int GetSelectedPresetID(bool isPveDefenseDeck = false) const;
    void ChangeSelectedData(int selectedIndex);

    // In any preset.
    bool IsEquippedMainUnit(int id) const;
    bool IsEquippedAppendUnit(int id) const;
    bool IsEquippedAmulet(int id) const;

    void CheckAndAdjustCorrectData(bool isRunEvent);
    // Takes out of the normal presets every card, sword, amulet and formation that `owner` no longer holds (sold,
    // spent as a material, or never hers), re-reads the rest and corrects the slots.
    void LeaveOutWhatIsNotOwned(const UserData& owner);
    void UpdateReadData();
    void UpdateSupportReadData();

private:
    std::array<std::shared_ptr<UserPartyData>, GameDefine::PARTY_PRESET_MAX> dataList;
    std::array<Subscription, GameDefine::PARTY_PRESET_MAX> subscriptions{};
};

} // namespace VQX
