#include "game/menus/pve/LeagueParts.h"

#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/Formation.h"
#include "game/data/player/party/UserFormationData.h"
#include "game/data/player/party/UserPartyData.h"
#include "game/menus/dressup/miniCharaCreate.h"
#include "game/menus/nest/NestInvDefine.h"
#include "game/menus/pve/LeagueControler.h"
#include "game/resources/bundles/AssetBundleManager.h"
#include "game/ui/scenes/SceneNode.h"

#include <fmt/format.h>

namespace VQX::Menu {

namespace {

constexpr const char* NoFormation = "-";

std::shared_ptr<MASTER_DATA_FORMATION> FormationRow(const std::shared_ptr<UserPartyData>& party)
{
    if (UserPartyData::IsNullOrEmpty(party) || party->IsFormationEmpty() || !party->readUserFormationData)
        return nullptr;
    return GameManager::GetMasterData_Formation(party->readUserFormationData->FormationMasterID());
}

} // namespace

std::string FormationLabel(const std::shared_ptr<UserPartyData>& party)
{
    const auto row = FormationRow(party);
    return row ? fmt::format("{} ★{}", row->FormationName(), static_cast<int>(row->Rarity())) : NoFormation;
}

std::string FormationName(const std::shared_ptr<UserPartyData>& party)
{
    const auto row = FormationRow(party);
    return row ? row->FormationName() : NoFormation;
}

std::vector<miniCharaCreate::dlParam> PicturesHeld(std::vector<miniCharaCreate::dlParam> requests)
{
    std::erase_if(requests, [](const miniCharaCreate::dlParam& request) {
        return !AssetBundleManager::ExistsAssetBundle(
            NestInvDefine::CreateMiniCharBundleName(request.characterMasterID));
    });
    return requests;
}

LeagueControler* LeagueControlerOf(const SceneMng::SceneNode& screen)
{
    const Ref<SceneNode> parent = screen.ParentNode();
    return parent ? dynamic_cast<LeagueControler*>(parent.Get()) : nullptr;
}

} // namespace VQX::Menu
