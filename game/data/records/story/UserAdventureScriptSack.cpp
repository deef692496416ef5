#include "game/data/records/story/UserAdventureScriptSack.h"

#include "engine/base/Log.h"
#include "game/core/define/Ids.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/rows/MasterDataRoot.h"
#include "game/data/player/PlayerFile.h"

namespace VQX {
namespace {

bool IsOfferedToEveryone(int kind)
{
    return kind == GameDefine::ADV_SCRIPT_KIND_MAIN || kind == GameDefine::ADV_SCRIPT_KIND_EVENT ||
           kind == GameDefine::ADV_SCRIPT_KIND_HOME;
}

} // namespace

void UserAdventureScriptData::SetData(const ResponseMasterDataAdventureScript& row)
{
    AdventureScriptMasterID = row.adventure_script_master_id;
    AdventureScriptChapterName = row.adventure_script_chapter_name;
    AdventureScriptStoryName = row.adventure_script_story_name;
    AdventureScriptID01 = row.adventure_script_id01;
    AdventureScriptID02 = row.adventure_script_id02;
    AdventureScriptKind = row.adventure_script_kind;
    AdventureScriptClassification = row.adventure_script_classification;
    AdventureButtonImageID = row.adventure_button_image_id;
    AdentureAppearance = row.adenture_appearance;
    readMasterAdvScript = GameManager::GetMasterData_AdventureScript(row.adventure_script_master_id);
}

void UserAdventureScriptSack::SetData()
{
    dataList.clear();

    PrefsData::DATA_USER player;
    if (PrefsData::LoadUserData(player) != PrefsData::EResult::Success) {
        Log::Info("ユーザーデータ取得失敗");
        return;
    }
    Log::Info("ユーザーデータ取得");

    const ResponseMasterDataRoot* masterData = GameManager::GetMasterDataRoot();
    if (!masterData) {
        Log::Error("MasterDataがないよ");
        return;
    }

    const auto& rows = masterData->MASTER_DATA_ADVENTURE_SCRIPT;
    for (const ResponseAdventureScriptData& entry : player.adv_list) {
        const auto row = std::ranges::find(rows, entry.adventure_script_master_id,
                                           &ResponseMasterDataAdventureScript::adventure_script_master_id);
        if (row != rows.end())
            dataList.push_back(UserAdventureScriptData::Create(*row));
    }
    for (const ResponseMasterDataAdventureScript& row : rows) {
        if (IsOfferedToEveryone(row.adventure_script_kind))
            dataList.push_back(UserAdventureScriptData::Create(row));
    }
}

} // namespace VQX
