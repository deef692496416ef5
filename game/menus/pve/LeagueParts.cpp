/*
 * Gathers the lookups and widget set-up that the league's screens and controllers share. The
 * functions keep no state of their own: they work on the party, row, icon or screen handed to
 * them, and the touch lock lives in its caller's two variables. Both formation texts go through
 * one lookup, so they fall back to the dash in the same cases. The status bar alone is reached
 * through the menu root's instance.
 */
#include "game/menus/pve/LeagueParts.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/Time.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/Formation.h"
#include "game/data/player/cards/UserSupportCardData.h"
#include "game/data/player/party/UserFormationData.h"
#include "game/data/player/party/UserPartyData.h"
#include "game/menus/dressup/miniCharaCreate.h"
#include "game/menus/nest/NestInvDefine.h"
#include "game/menus/pve/LeagueControler.h"
#include "game/resources/bundles/AssetBundleManager.h"
#include "game/ui/icons/parts/Parts.h"
#include "game/ui/icons/skills/LeagueSkillPanels.h"
#include "game/ui/icons/supports/UISupIcon2.h"
#include "game/ui/icons/units/UIUnitIcon2.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/scenes/SceneNode.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"

#include <fmt/format.h>

namespace VQX::Menu {

namespace {

constexpr const char* NoFormation = "-";

// The tests run left to right, so a null party is caught before it is dereferenced. A null result
// stands for all the cases that show the dash.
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

// The card must not be null, since its name is read at once. Components are fetched or added, so a
// row can be filled again without gaining a second set.
void ShowSupportRow(const Ref<GameObject>& row, const std::shared_ptr<UserSupportCardData>& card)
{
    Parts::Write(row->Find<TextController>("Asset_unitName/Text_Name"), card->CharaName_FromMaster());
    row->GetOrAddComponent<PvESupportData>()->SetDataSupport(card);
    const Ref<UISupIcon2> icon = row->Find("Asset_supportIcon2")->GetOrAddComponent<UISupIcon2>();
    if (icon->Button())
        icon->Button()->SetEnable(true);
    icon->SetData(card);
    icon->SetBaseUp(0);
}

// Three requests of which one has no bundle come back as two, in their old order.
std::vector<miniCharaCreate::dlParam> PicturesHeld(std::vector<miniCharaCreate::dlParam> requests)
{
    std::erase_if(requests, [](const miniCharaCreate::dlParam& request) {
        return !AssetBundleManager::ExistsAssetBundle(
            NestInvDefine::CreateMiniCharBundleName(request.characterMasterID));
    });
    return requests;
}

bool RunTouchLock(bool& nowClick, float& timer, float holdSeconds)
{
    if (!nowClick)
        return false;
    // The time is tested before this frame's is added: with a hold of 0.3 and frames of 0.2
    // seconds, two calls bring the timer to 0.4 and the third releases.
    if (timer > holdSeconds) {
        nowClick = false;
        // Takers of the lock set only the flag, so the timer must be back at zero here or the next
        // hold would be cut short.
        timer = 0;
        return true;
    }
    timer += Time::Delta();
    return false;
}

void MakeIconPassive(const Ref<UIUnitIcon2>& icon)
{
    // An icon without a button is left as it is, its pointer blocking included.
    const Ref<ButtonController> button = icon->Button();
    if (!button)
        return;
    if (const Ref<Animator> animator = button->GetAnimator())
        animator->SetEnabled(false);
    button->SetEnabled(false);
    button->SetEnable(false);
    // With its raycasts off, the picture lets a touch through to whatever lies beneath it.
    icon->GetGameObject()->GetOrAddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
}

void ShowLeagueStatusBar(bool showsUserName)
{
    if (const Ref<MenuSceneCtrl> root = MenuSceneCtrl::Instance()) {
        root->statusBarModeChange(StatusType::normal);
        root->SetStatusBarType({.activStatusBar = true,
                                .buttonType = StatusBarParam::EButtonType::Home,
                                .activReturnButton = true,
                                .activUserName = showsUserName});
    }
}

// Null when the screen has no parent or its parent is another kind of node, so callers must test
// it. The pointer does not keep the parent alive.
LeagueControler* LeagueControlerOf(const SceneMng::SceneNode& screen)
{
    const Ref<SceneNode> parent = screen.ParentNode();
    return parent ? dynamic_cast<LeagueControler*>(parent.Get()) : nullptr;
}

} // namespace VQX::Menu
