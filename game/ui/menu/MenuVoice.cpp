/*
 * Keeps at most one voice bank for the menus, chosen by menu kind and by the player's favourite
 * character. Load first waits for Unload, then registers the new bank and may play its cue;
 * PlayIndex plays from the bank that is held. menuVoiceBankName tells whether there is a bank, and
 * isLoadingMenuVoice makes Unload wait for a registration under way.
 */
#include "game/ui/menu/MenuVoice.h"

#include "engine/base/Format.h"
#include "game/data/player/UserData.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/cards/UserUnitCardSack.h"
#include "game/resources/sound/SoundManager.h"

#include <algorithm>

namespace VQX::Menu {
namespace {

// "$1" stands for the favourite's character id.
struct MenuVoiceData {
    MenuVoice menuVoice;
    const char* bankName;
    const char* cueName;
};

// Rows without "$1" give the same names for every favourite, yet NameFor still returns none for
// them when no favourite is set.
constexpr MenuVoiceData menuVoiceList[] = {
    {MenuVoice::Quest, "$1_MENU_QUEST", "OGV_$1_MENU_QUEST_0000"},
    {MenuVoice::Event, "$1_MENU_EVENT", "OGV_$1_HOME_SYSTEM_0002"},
    {MenuVoice::Member, "$1_MENU_MEMBER", "OGV_$1_MENU_MEMBER_0000"},
    {MenuVoice::Facility, "$1_MENU_FACILITY", "OGV_$1_MENU_FACILITY_0000"},
    {MenuVoice::Kigae, "$1_MENU_KIGAE", "OGV_$1_MENU_KIGAE_0000"},
    {MenuVoice::Pve, "$1_MENU_PVE", "OGV_$1_MENU_PVE_0000"},
    {MenuVoice::Sword, "$1_MENU_SWORD", "OGV_$1_MENU_SWORD_0000"},
    {MenuVoice::Shop, "$1_MENU_SHOP", "OGV_$1_MENU_SHOP_0000"},
    {MenuVoice::Gacha, "$1_MENU_GACHA", "OGV_$1_MENU_GACHA_0000"},
    {MenuVoice::Expedition, "$1_MENU_EXPEDITION", "OGV_$1_MENU_EXPEDITION_0000"},
    {MenuVoice::Friend, "$1_MENU_FRIEND", "OGV_$1_MENU_FRIEND_0000"},
    {MenuVoice::Present, "$1_MENU_PRESENT", "OGV_$1_HOME_SYSTEM_0013"},
    {MenuVoice::Mission, "$1_MENU_MISSION", "OGV_$1_HOME_SYSTEM_0014"},
    {MenuVoice::Exchange, "SCHR_0004_MENU_EXCHANGE", "OGV_SUP_0004_MENU_EXCHANGE_0000"},
    {MenuVoice::Tower, "$1_TOWER", ""}, // played by index
    {MenuVoice::MultiRaid, "SCHR_0014_00_RAID_TOP_00", "OGV_SCHR_0014_00_RAID_TOP_00"},
    {MenuVoice::MultiRaidMember, "SCHR_0014_00_RAID_EDITPARTY_00", "OGV_SCHR_0014_RAID_EDITPARTY_0000"},
};

// One of the names in a kind's row, for the favourite. None without a row or a favourite.
std::optional<std::string> NameFor(MenuVoice kind, const char* MenuVoiceData::* name)
{
    const auto row = std::ranges::find(menuVoiceList, kind, &MenuVoiceData::menuVoice);
    if (row == std::end(menuVoiceList))
        return {};
    const auto favorite = GameManager::GetUserData().UnitCardSack().GetFavoriteData();
    if (!favorite)
        return {};
    // The member pointer picks the column. With "X" as the id, the bank name for Quest becomes
    // "X_MENU_QUEST".
    return Substitute(row->*name, favorite->CharacterMasterID_FromMaster());
}

} // namespace

Task MenuVoicePlayer::Load(MenuVoice kind, bool thenPlays)
{
    co_await Unload();

    // Set before the cue is asked for, since Cue looks up the row by this kind.
    nowMenuVoice = kind;
    menuVoiceBankName = NameFor(kind, &MenuVoiceData::bankName).value_or("");
    if (menuVoiceBankName.empty())
        co_return;

    {
        isLoadingMenuVoice = true;
        // The inner block ends the loading state before the cue is played, and the guard also ends
        // it if the task is dropped midway. Otherwise Unload would wait forever.
        const ScopeExit endLoad([this] { isLoadingMenuVoice = false; });
        co_await SoundManager::RegisterBankAssetBundle(SoundDefine::CreateBundleName(menuVoiceBankName),
                                                       menuVoiceBankName, false, false);
    }
    if (const std::optional<std::string> cue = Cue(); cue && thenPlays)
        SoundManager::PlaySound(menuVoiceBankName, *cue, SoundManager::CH_VOICE);
}

// Waits out a running registration, so that a bank is not removed while it is still being added.
// With no bank held it does nothing more, so calling it twice does no harm.
Task MenuVoicePlayer::Unload()
{
    co_await WaitWhile([this] { return isLoadingMenuVoice; });
    if (menuVoiceBankName.empty())
        co_return;

    // The cue is stopped while its bank is still registered and its name can still be worked out
    // from the kind.
    if (const std::optional<std::string> cue = Cue(); cue && SoundManager::IsPlay(*cue))
        SoundManager::Stop(*cue);
    SoundManager::UnRegisterBank(std::exchange(menuVoiceBankName, {}));
    nowMenuVoice = MenuVoice::None;
}

void MenuVoicePlayer::PlayIndex(int index) const
{
    // The cue's name is not used here. Its presence shows that a bank is held and that the kind
    // has a row and a favourite; without them the call is silent.
    if (Cue())
        SoundManager::PlaySound(menuVoiceBankName, index, SoundManager::CH_VOICE);
}

std::optional<std::string> MenuVoicePlayer::Cue() const
{
    return menuVoiceBankName.empty() ? std::nullopt : NameFor(nowMenuVoice, &MenuVoiceData::cueName);
}

} // namespace VQX::Menu
