/*
 * Builds, saves and loads the player's record. The player file and the working copy hold the same
 * record and differ here only in their path, so both pass through one description of the file. A
 * server reply becomes a record by having its lists copied over, and the built-in template takes
 * the same way when a new player is made without a server. That player goes to the player file
 * first and then to the working copy. Two flags for the rest of the game are kept here for the
 * run.
 */
#include "game/data/player/PlayerFile.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "game/core/define/Paths.h"
#include "game/data/player/HeldGoods.h"
#include "game/data/player/PlayerFiles.h"

namespace VQX::PrefsData {
namespace {

// Loading and saving both take the name and the storage from here. A change applies to both
// directions at once, and files already on a device are then read by the new rule.
SaveFile PlayerFile(std::string path)
{
    return {std::move(path), "User", Storage::Plain};
}

EResult SavePlayer(const std::string& path, const DATA_USER& record)
{
    // Logged before the write, so the log names the file even when the write fails.
    Log::Info("* SaveUser:{}", path);
    return SaveImpl(PlayerFile(path), record);
}

} // namespace

// Replaces each list whole and merges nothing: a list that is empty in the reply ends up empty
// here. `val` is the one field that keeps its value.
void DATA_USER::SetData(const HttpDefine::ResponseUserDataPost& reply)
{
    card_list = reply.card_list;
    support_chara_list = reply.support_chara_list;
    item_list = reply.item_list;
    weapon_list = reply.weapon_list;
    user_amulet_list = reply.user_amulet_list;
    character_list = reply.character_list;
    costume_list = reply.costume_list;
    accessory_list = reply.accessory_list;
    user_title_list = reply.user_title_list;
    pose_list = reply.pose_list;
    user_mixed_data = reply.user_mixed_data;
    limit_break_item = reply.limit_break_item;
    all_friendly_rate_list = reply.all_friendly_rate_list;
    adv_list = reply.adv_list;
    formation_list = reply.formation_list;
    title_preset_list = reply.title_preset_list;
    user_currency_list = reply.user_currency_list;
    response_time = reply.date;
}

void DATA_USER::TakeHoldings(const HttpDefine::ResponseUserDataPost& reply)
{
    // The second argument is the list as it still stands, from which the favourite marks are
    // carried over. Assigning the reply's cards first would lose them.
    card_list = HeldGoods::WithFavourites(reply.card_list, card_list);
    support_chara_list = reply.support_chara_list;
    item_list = reply.item_list;
    weapon_list = reply.weapon_list;
    user_amulet_list = reply.user_amulet_list;
    limit_break_item = reply.limit_break_item;
    formation_list = reply.formation_list;
    user_currency_list = reply.user_currency_list;
}

// A new field of the record has to be named here too, or it does not travel with the file.
void DATA_USER::ListFields(Fields& fields)
{
    FIELDS(fields, val, card_list, support_chara_list, item_list, weapon_list, user_amulet_list, character_list,
           costume_list, accessory_list, user_title_list, pose_list, response_time, user_mixed_data, limit_break_item,
           all_friendly_rate_list, adv_list, formation_list, title_preset_list, user_currency_list);
}

EResult SaveUserData(const DATA_USER& record)
{
    return SavePlayer(GameDefine::USER_DATA_PATH(), record);
}

EResult LoadUserData(DATA_USER& record)
{
    return LoadImpl(PlayerFile(GameDefine::USER_DATA_PATH()), record);
}

EResult SaveTempUserData(const DATA_USER& record)
{
    return SavePlayer(GameDefine::TEMP_USER_DATA_PATH(), record);
}

EResult LoadTempUserData(DATA_USER& record)
{
    return LoadImpl(PlayerFile(GameDefine::TEMP_USER_DATA_PATH()), record);
}

} // namespace VQX::PrefsData

namespace VQX::GameDefine {
namespace {

constexpr std::string_view NewPlayerTemplate = "System/UserDataNothing";

struct Flags {
    bool beginCheck = false;
    bool isNameChange = false;
};

// The accessors at the end hand out references into this, so callers read and write the flags in
// place.
PerRun<Flags> flags;

// None when the asset is missing, and also when its text does not parse.
std::optional<HttpDefine::ResponseUserDataPost> ReadNewPlayerTemplate()
{
    const Asset<TextAsset> text = Resources::Load<TextAsset>(NewPlayerTemplate);
    return text ? Json::Parse<HttpDefine::ResponseUserDataPost>(text->Text()) : std::nullopt;
}

} // namespace

bool InitLocalUserDataByJsonText()
{
    // Raised before the first return, so it is set whatever becomes of the files.
    flags->beginCheck = true;
    const auto reply = ReadNewPlayerTemplate();
    if (!reply)
        return true;

    PrefsData::DATA_USER player;
    // The template has the shape of a server reply, so a new player is filled just as a fetched
    // one is.
    player.SetData(*reply);
    const bool isSaved = PrefsData::SaveUserData(player) == PrefsData::EResult::Success;
    if (isSaved)
        Log::Info("サーバーがないため新規ユーザーを作成");
    PlayerFiles::ReplaceWorkingCopy(player);
    return isSaved;
}

bool& beginCheck()
{
    return flags->beginCheck;
}

bool& isNameChange()
{
    return flags->isNameChange;
}

} // namespace VQX::GameDefine
