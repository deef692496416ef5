#include "game/data/player/party/PartyFile.h"

#include "engine/base/Fields.h"
#include "engine/base/Log.h"
#include "game/core/define/Paths.h"
#include "game/core/save/SaveFile.h"
#include "game/data/player/UserData.h"
#include "game/data/player/party/UserPartySack.h"
#include "game/data/player/party/UserPartySupportData.h"
#include "game/data/player/party/UserPartyUnitData.h"
#include "game/data/wire/player/PartyRecords.h"

#include <vector>

namespace VQX::PrefsData {
namespace {

// The presets by their slots' ids, as the server's party records give them, for the player they were kept for.
struct DATA_PARTY : DATAROOT {
    int user_id = 0;
    int selected_index = 0;
    std::vector<RequestUpdateUserPartyData> presets;
    // Empty in a file kept before the deck was: it then starts empty, as it did.
    RequestUpdateUserPartyData defence_deck;

    void ListFields(Fields& fields) override { FIELDS(fields, user_id, selected_index, presets, defence_deck); }
};

SaveFile PartyDataFile()
{
    return {GameDefine::PARTY_DATA_PATH(), "User", Storage::Plain};
}

} // namespace
} // namespace VQX::PrefsData

namespace VQX::PartyFile {
namespace {

using GameDefine::ELine;

// The ids as they were kept; what the player no longer owns is left out afterwards, by the sack.
void RestorePreset(UserPartyData& preset, const RequestUpdateUserPartyData& kept)
{
    for (int index = 0; index < preset.UnitFrameNum(); ++index) {
        const auto slot = preset.GetUnitData(index);
        slot->SetLeader(kept.is_leaders[index] != 0);
        slot->SetLine(kept.places[index] == static_cast<int>(ELine::Back) ? ELine::Back : ELine::Front);
        slot->SetMainUnit(kept.user_card_ids[index]);
        slot->SetEquipUnit(kept.append01_user_card_ids[index]);
        slot->SetEquipWeapon(kept.user_weapon_ids[index]);
        slot->SetEquipAmulet(kept.user_amulet_ids[index]);
    }
    for (int index = 0; index < preset.SupportFrameNum(); ++index)
        preset.GetSupportData(index)->SetSupport(kept.user_support_chara_ids[index]);
    preset.UserFormationID = kept.user_formation_id;
}

// The deck as the server accepted it, its records read for the league's top; what she no longer owns is left out,
// and the deck is corrected as the presets are: a sold leader's place passes to the next unit, and her sword leaves
// the emptied slot.
void RestoreDefenceDeck(UserPartyData& deck, const RequestUpdateUserPartyData& kept, const UserData& player)
{
    RestorePreset(deck, kept);
    deck.LeaveOutWhatIsNotOwned(player);
    deck.CheckAndAdjustCorrectData(false);
    deck.UpdateReadDeepData_FromLocal();
}

} // namespace

SaveFailure Keep(const UserPartySack& presets, int userId)
{
    PrefsData::DATA_PARTY record;
    record.user_id = userId;
    record.selected_index = presets.GetSelectedIndex();
    for (int index = 0; index < GameDefine::PARTY_MAIN_PRESET_MAX; ++index)
        record.presets.emplace_back(*presets.GetPartyData_ByIndex(index));
    record.defence_deck =
        RequestUpdateUserPartyData(*presets.GetPartyData_ByIndex(GameDefine::PARTY_PVE_DEFENSE_INDEX));
    Log::Info("* SaveParty:{}", PrefsData::PartyDataFile().path);
    return PrefsData::SaveImpl(PrefsData::PartyDataFile(), record) == PrefsData::EResult::Success
               ? SaveFailure::None
               : SaveFailure::NotWritten;
}

void Restore(UserData& player)
{
    PrefsData::DATA_PARTY record;
    const PrefsData::EResult read = PrefsData::LoadImpl(PrefsData::PartyDataFile(), record);
    if (read != PrefsData::EResult::Success) {
        if (read != PrefsData::EResult::Error_FileNotFound)
            Log::Warning("The kept parties could not be read (result {}): the presets start empty",
                         static_cast<int>(read));
        return;
    }
    // A file kept before the presets were kept for the player file's player names none.
    if (record.user_id != player.PlayerFileUserID() && record.user_id != 0)
        return;
    UserPartySack& presets = player.PartySack();
    const int count = std::min<int>(std::ssize(record.presets), GameDefine::PARTY_MAIN_PRESET_MAX);
    for (int index = 0; index < count; ++index)
        RestorePreset(*presets.GetPartyData_ByIndex(index), record.presets[index]);
    if (record.selected_index >= 0 && record.selected_index < GameDefine::PARTY_MAIN_PRESET_MAX)
        presets.ChangeSelectedData(record.selected_index);
    presets.LeaveOutWhatIsNotOwned(player);
    RestoreDefenceDeck(*presets.GetPartyData_ByIndex(GameDefine::PARTY_PVE_DEFENSE_INDEX), record.defence_deck, player);
}

} // namespace VQX::PartyFile
