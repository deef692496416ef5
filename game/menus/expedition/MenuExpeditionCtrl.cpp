/*
 * Opens the expedition menu by running three server requests in a row and then switching to the
 * top scene, and keeps track of the sound banks loaded along the way. StartUp registers the
 * effects bank only once the requests have all succeeded. LoadVoice lists the voice banks it
 * registers, and CleanUp releases whatever is still held. The team and area updates serve the
 * opening sequence and can also be called on their own, reporting through a callback.
 */
#include "game/menus/expedition/MenuExpeditionCtrl.h"

#include "engine/base/Json.h"
#include "engine/base/Outcome.h"
#include "game/data/wire/menus/ExpeditionRecords.h"
#include "game/menus/expedition/ExpeditionSounds.h"
#include "game/network/calls/ExpeditionCalls.h"
#include "game/network/calls/StoreCalls.h"
#include "game/resources/bundles/AssetBundleManager.h"
#include "game/resources/sound/SoundDefine.h"
#include "game/resources/sound/SoundManager.h"
#include "game/ui/toolkit/text/TextController.h"

#include "game/ui/menu/MenuSceneCtrl.h"
#include <algorithm>
#include <fmt/format.h>

namespace VQX::Menu {

VQX_COMPONENT(MenuExpeditionCtrl, "VQX.Menu.MenuExpeditionCtrl");

namespace {

using Hierarchy = MenuExpeditionCtrl::EStrengthenMenuHierarchy;

// Both derived names follow from the arguments: scene "Expedition" with type "MenuExpeditionTop"
// gives the root object "Canvas_Expedition" and the code type "VQX.Menu.MenuExpeditionTop".
// Renaming a scene therefore changes the root object that is looked for.
MenuHierarchyCtrl::SHierarchyInfo Row(Hierarchy hierarchy, const char* scene, const char* bundle, const char* type)
{
    return {.hierarchy = static_cast<int>(hierarchy),
            .sceneName = scene,
            .bundleName = bundle,
            .codeType = SceneNodeType::Named(std::string("VQX.Menu.") + type),
            .rootObjectName = std::string("Canvas_") + scene};
}

// Only the top is switched to; it loads the team list and the editor itself.
std::vector<MenuHierarchyCtrl::SHierarchyInfo> HIERARCHY_INFO_LIST()
{
    return {
        Row(Hierarchy::Top, "Expedition", "menu/expedition/scene-ui-expedition", "MenuExpeditionTop"),
        Row(Hierarchy::Team, "Expedition_teamList", "menu/expedition/scene-ui-expedition-teamlist",
            "MenuExpeditionTeamList"),
        Row(Hierarchy::Formation, "Expedition_teamFormation", "menu/expedition/scene-ui-expedition-team_formation",
            "MenuExpeditionTeamFormation"),
    };
}

} // namespace

void MenuExpeditionCtrl::OnCreate()
{
    MenuHierarchyCtrl::OnCreate();
    AddHierarchyInfoList(HIERARCHY_INFO_LIST());
}

Task MenuExpeditionCtrl::StartUp(SceneArgs arguments)
{
    co_await MenuHierarchyCtrl::StartUp(std::move(arguments));
    Outcome<ContactResult> fetched;
    co_await FetchAll(fetched);
    // An outcome that was never filled counts as a failure too. This path leaves before the bank
    // is registered, so the flag stays false and CleanUp has no effects bank to release.
    if (!fetched || fetched->IsError()) {
        ctrl->SetStep(MenuSceneCtrl::EStep::RequestWait);
        RequestReturnTitle();
        co_return;
    }
    co_await SoundManager::RegisterBankAssetBundle(SoundDefine::CreateBundleName(ExpeditionSounds::SE_BANK_EXPEDITION),
                                                   ExpeditionSounds::SE_BANK_EXPEDITION, false, false);
    isSEBankRegistered = true;
    startMenu = static_cast<int>(Hierarchy::Top);
    // The top loads its map and lists under the menu's cover, and the screen fades in on them whole.
    co_await OpenFirstHierarchy(static_cast<int>(Hierarchy::Top));
}

// Each request waits for the one before, and a failure stops the rest.
Task MenuExpeditionCtrl::FetchAll(Outcome<ContactResult> result)
{
    // One outcome serves all three requests and is reset before each reuse, so an earlier success
    // cannot pass for the next reply. A failure is left in place: if the team request fails, the
    // area request is skipped and the team's error is what the caller gets.
    Outcome<ContactResult> step;
    co_await GameManager::UpdateSupportCardSack_Contact(step.Setter());
    if (step && step->IsSuccess()) {
        step.Reset();
        co_await UpdateExpeditionTeam(step.Setter());
    }
    if (step && step->IsSuccess()) {
        step.Reset();
        co_await UpdateExpeditionPoint(step.Setter());
    }
    result.Set(step.ValueOr({}));
}

Task MenuExpeditionCtrl::CleanUp(SceneArgs arguments)
{
    co_await MenuHierarchyCtrl::CleanUp(std::move(arguments));
    if (isSEBankRegistered)
        ReleaseBank(ExpeditionSounds::SE_BANK_EXPEDITION);
    // Cleared so that a second clean-up does not release the bank again.
    isSEBankRegistered = false;
    UnloadVoiceAll();
}

std::string MenuExpeditionCtrl::GetVoiceCueName(const std::string& characterId, int line)
{
    return fmt::format("OGV_{}_EXPEDITION_{:04}", characterId, line);
}

// The name is taken by value because the coroutine can outlive the caller's string while it waits
// for the bundle.
Task MenuExpeditionCtrl::LoadVoice(std::string bankName)
{
    if (std::ranges::find(voiceBankNameList, bankName) != voiceBankNameList.end())
        co_return;
    co_await SoundManager::RegisterBankAssetBundle(SoundDefine::CreateBundleName(bankName), bankName, false, false);
    voiceBankNameList.push_back(bankName);
}

void MenuExpeditionCtrl::UnloadVoice(const std::string& bankName)
{
    if (bankName.empty())
        return;
    // The voice channel is stopped before the bank goes, so no line is still playing from data
    // about to be unloaded.
    SoundManager::StopSound(ExpeditionSounds::CH_VOICE);
    ReleaseBank(bankName);
    std::erase(voiceBankNameList, bankName);
}

void MenuExpeditionCtrl::UnloadVoiceAll()
{
    SoundManager::StopSound(ExpeditionSounds::CH_VOICE);
    for (const std::string& bankName : voiceBankNameList)
        ReleaseBank(bankName);
    voiceBankNameList.clear();
}

// Undoes RegisterBankAssetBundle in reverse: the bank first, then the bundle it came from. It
// touches neither the list nor the flag; the callers keep those in step.
void MenuExpeditionCtrl::ReleaseBank(const std::string& bankName)
{
    SoundManager::UnRegisterBank(bankName);
    AssetBundleManager::UnloadAssetBundle(SoundDefine::CreateBundleName(bankName));
}

// The later initialisers search through topGO, so it must stay the first member declared; members
// are initialised in declaration order.
MenuExpeditionCtrl::BonusInfo::BonusInfo(Ref<GameObject> row)
    : topGO(std::move(row)), textBonus(topGO->Find<TextController>("Text_Bonus")),
      textNoBonus(topGO->Find<TextController>("Text_NoBonus")), imageBonus(topGO->Find("Image_Bonus"))
{
    textBonus->SetText("大成功率アップ");
}

void MenuExpeditionCtrl::BonusInfo::SetBonus(bool hasBonus) const
{
    textBonus->GetGameObject()->SetActive(hasBonus);
    textNoBonus->GetGameObject()->SetActive(!hasBonus);
    if (imageBonus)
        imageBonus->SetActive(hasBonus);
}

Task MenuExpeditionCtrl::UpdateExpeditionTeam(DelegateContactEnd callback)
{
    Outcome<ContactResult> fetched;
    co_await GameManager::UpdateExpeditionTeamData(fetched.Setter());
    if (callback)
        callback(fetched.ValueOr({}));
}

Task MenuExpeditionCtrl::UpdateExpeditionPoint(DelegateContactEnd callback)
{
    Outcome<ContactResult> fetched;
    co_await GameManager::GetExpeditionMap(fetched.Setter());
    if (fetched && fetched->IsSuccess()) {
        ResponseExpeditionMapData reply;
        Json::Read(fetched->resultStr, reply);
        // A new object replaces the old one, so a holder of the earlier pointer keeps its areas
        // unchanged. This happens before the callback, which can already read the new areas.
        expeditionPoint = std::make_shared<ExpeditionPoint>(reply);
    }
    if (callback)
        callback(fetched.ValueOr({}));
}

} // namespace VQX::Menu
