/*
 * Shows two views of the opponent picked in a league: the support cards and the formation. Both
 * take the party from the league's controler in StartUp(), fill their slots from it, and ask for
 * the party details again when closed. The shared base finds the controler, blocks input under the
 * view's own name and runs the touch lock. Each StartUp() blocks input first, fills the view, then
 * sets `nowStart` and lifts the block after a short wait.
 */
#include "game/menus/pve/PvESupport.h"

#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/scene/Time.h"
#include "game/core/define/Limits.h"
#include "game/data/player/cards/UserSupportCardData.h"
#include "game/data/player/party/UserPartyData.h"
#include "game/data/player/party/UserPartySupportData.h"
#include "game/data/player/party/UserPartyUnitData.h"
#include "game/data/records/league/UserPartyPvESack.h"
#include "game/menus/pve/LeagueControler.h"
#include "game/menus/pve/LeagueParts.h"
#include "game/menus/pve/PvEPartyTopUnitData.h"
#include "game/ui/icons/parts/Parts.h"
#include "game/ui/icons/skills/LeagueSkillPanels.h"
#include "game/ui/icons/supports/UISupIcon2.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/scroll/ExtScrollRect.h"
#include "game/ui/toolkit/text/TextController.h"

#include <fmt/format.h>

namespace VQX::Menu {

VQX_COMPONENT(PvESupport, "VQX.Menu.PvESupport");
VQX_COMPONENT(PvETairetu, "VQX.Menu.PvETairetu");

namespace {

constexpr const char* WindowPath = "anchor_main/anim_main/Img_Cmn_Window_White_000";
constexpr const char* CloseButtonPath = "anchor_main/anim_main/Img_Cmn_Window_White_000/ButtonView/Button_Close";
constexpr const char* unitName[] = {"Asset_Tairetsu", "Asset_Tairetsu (1)", "Asset_Tairetsu (2)", "Asset_Tairetsu (3)"};
constexpr float TouchLockSeconds = 0.1f;
constexpr float AfterStartSeconds = 0.3f;

} // namespace

// --- What both views share ---

LeagueControler& LeagueOpponentView::League() const
{
    // Looked up anew on each call. Callers need no null check, because a view outside a league
    // throws here.
    LeagueControler* league = LeagueControlerOf(*this);
    if (!league)
        throw std::logic_error("a league's opponent view outside a league");
    return *league;
}

void LeagueOpponentView::OnCreate()
{
    // The lock begins closed and stays so until StartUp() of the view has set `nowStart`.
    nowClick = true;
    MenuScene::OnCreate();
}

void LeagueOpponentView::BlockInput(bool isBlocked)
{
    League().rayCast(GetGameObject()->Name(), !isBlocked);
}

void LeagueOpponentView::RequestDetail()
{
    League().SetNextMode(static_cast<int>(LeagueMode::PARTY));
}

void LeagueOpponentView::OnUpdate()
{
    if (nowStart)
        RunTouchLock(nowClick, timer, TouchLockSeconds);
}

// --- The support cards ---

void PvESupport::OnCreate()
{
    LeagueOpponentView::OnCreate();
    const Ref<GameObject> window = top_GO->Find(WindowPath);
    contentObj = window->Find("Dialog_Widget/Scroll View");
    unitObj = contentObj->Find("Viewport/Content/Asset_SupportData");
    unitObj->SetActive(false);
    top_GO->Find<ButtonController>(CloseButtonPath)->SetPushCallback(Bind(this, &PvESupport::OnClose));
}

Task PvESupport::StartUp(SceneArgs args)
{
    BlockInput(true);
    co_await MenuScene::StartUp(args);
    PveParty = League().SelectPveParty();
    const auto party = PveParty ? PveParty->PartyData() : nullptr;
    for (int slot = 0; party && slot < GameDefine::PARTY_SUPPORT_MAX; ++slot) {
        const auto support = party->GetSupportData(slot, true);
        const auto card = support ? support->readUserSupportCardData : nullptr;
        // Empty slots get no row, but a row's name keeps its slot number: with slots 0 and 2
        // filled, the names end in _0 and _2.
        if (UserSupportCardData::IsNullOrEmpty(card))
            continue;
        const Ref<GameObject> row = ExtScrollRect::VQX_AddCloneContent(contentObj->GetComponent<ScrollRect>(), unitObj);
        // Leaves only the loop: the steps after it still have to run, or the input block would
        // stay on.
        if (!row)
            break;
        row->SetName(fmt::format("{}_{}", unitObj->Name(), slot));
        ShowSupportRow(row, card);
    }
    nowStart = true;
    co_await WaitSeconds(AfterStartSeconds);
    BlockInput(false);
}

void PvESupport::OnClose()
{
    // Ignored during a scene change or while the lock is closed, so two presses within 0.1 seconds
    // ask for the details once.
    if (League().NowSceneChange() || nowClick)
        return;
    nowClick = true;
    RequestDetail();
}

// --- The formation ---

void PvETairetu::OnCreate()
{
    LeagueOpponentView::OnCreate();
    unitTop = top_GO->Find(std::string(WindowPath) + "/Dialog_Widget/Scroll View/Viewport/Content");
    // The slots are fixed objects of the layout, found by name; nothing is cloned here, unlike the
    // support rows.
    for (int index = 0; index < UnitSlots; ++index)
        unitObj[index] = unitTop->Find(unitName[index])->GetOrAddComponent<PvEPartyFormationUnitData>();
}

Task PvETairetu::StartUp(SceneArgs args)
{
    BlockInput(true);
    co_await MenuScene::StartUp(args);
    PveParty = League().SelectPveParty();
    const auto party = PveParty ? PveParty->PartyData() : nullptr;
    // Each slot is set even without a party, and then receives null for both its unit and its
    // formation.
    for (int index = 0; index < UnitSlots; ++index)
        unitObj[index]->SetData(index, party ? party->GetUnitData(index, true) : nullptr,
                                party ? party->readUserFormationData : nullptr, false);
    // Bound only once the slots are filled. As OnClose() does not look at `nowClick`, the input
    // block is what holds presses back until the end of this method.
    top_GO->Find<ButtonController>(CloseButtonPath)->SetPushCallback(Bind(this, &PvETairetu::OnClose));
    Parts::Write(
        top_GO->Find<TextController>(std::string(WindowPath) + "/Dialog_Widget/Asset_formation/Text_formationName"),
        FormationLabel(party));
    nowStart = true;
    co_await WaitSeconds(AfterStartSeconds);
    BlockInput(false);
}

// Takes no touch lock: any press while the league is at rest closes it.
void PvETairetu::OnClose()
{
    if (League().NowSceneChange())
        return;
    RequestDetail();
}

} // namespace VQX::Menu
