/*
 * Holds what the tower lists share: rows that find their own parts and light one status mark, and
 * pages that own a scroll view and a row template. The page constructor takes the template from
 * the scroll content and hides it, so it must run before rows are cloned. A press travels from a
 * button through its label to the page's callback.
 */
#include "game/menus/tower/TowerListBase.h"

#include "engine/canvas/widgets/ScrollRect.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/records/tower/UserTowerSack.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/icons/UIIconLoader.h"
#include "game/ui/icons/items/UIRewardItem.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"

#include <fmt/format.h>

namespace VQX::Menu {

namespace {

// Indexed by the value of `MissionStatus`, so the order here must follow the enum's.
constexpr const char* StatusMarks[] = {"Anim_NEWIcon", "Img_Clear", "Img_Complete"};

// The first test that holds wins: a row both complete and clear gives Complete, and a locked one
// gives None whatever else is true.
MenuTowerMain::MissionStatus StatusOf(bool locked, bool complete, bool clear, bool isNew)
{
    using enum MenuTowerMain::MissionStatus;
    if (locked)
        return None;
    if (complete)
        return Complete;
    if (clear)
        return Clear;
    return isNew ? New : None;
}

} // namespace

MenuTowerMain::BaseListItem::BaseListItem(Ref<GameObject> row) : topGO(std::move(row))
{
    // May be null where the row has no such part, which `ScrollsReward` checks for.
    rewardItem = PartOf<UIRewardItem>("Img_RewardBG");
    for (int mark = 0; mark < static_cast<int>(MissionStatus::Num); ++mark)
        statusGO[mark] = Part(StatusMarks[mark]);
}

void MenuTowerMain::BaseListItem::Dispose()
{
    // A second call finds no object and does nothing, but `Part` can't be used after the first.
    if (topGO)
        topGO->DestroyNow();
    topGO = nullptr;
}

// The row's parts stand under its button's picture.
Ref<GameObject> MenuTowerMain::BaseListItem::Part(std::string_view path) const
{
    return topGO->Find(fmt::format("gfx/{}", path));
}

void MenuTowerMain::BaseListItem::ShowStatus(bool locked, bool complete, bool clear, bool isNew) const
{
    const int shown = static_cast<int>(StatusOf(locked, complete, clear, isNew));
    // Sets all three marks, on or off, so a refilled row loses its old one.
    for (int mark = 0; mark < static_cast<int>(MissionStatus::Num); ++mark)
        statusGO[mark]->SetActive(mark == shown);
}

MenuTowerMain::BaseCtrl::BaseCtrl(Ref<GameObject> page, std::string_view scrollPath, LabelCallback onRule)
    : topGO(std::move(page)), callBackOnRule(std::move(onRule))
{
    btnRule = topGO->Find<ButtonController>("BtnRule");
    btnRule->SetPushCmnSEType(SoundDefine::ESECommonUI::TapButton);
    BindPress(btnRule, callBackOnRule);
    scrollRect = topGO->Find<ScrollRect>(scrollPath);
    scrollRoot = topGO->Find(fmt::format("{}/Viewport/Content", scrollPath));
    // The template must be the content's first child before any clone is added.
    scrollBase = scrollRoot->Child(0);
    scrollBase->SetActive(false);
}

void MenuTowerMain::BaseCtrl::ScrollsReward(const BaseListItem& row) const
{
    if (row.RewardItem())
        row.RewardItem()->IconLoader()->SetParentScrollRect(scrollRect);
}

Ref<GameObject> MenuTowerMain::BaseCtrl::CloneRow(std::size_t index) const
{
    const Ref<GameObject> row = scrollBase->Clone(scrollRoot);
    // Pads the index to two digits: 3 ends the name in "_03", 100 in "_100".
    row->SetName(fmt::format("{}_{:02}", scrollBase->Name(), index));
    row->SetActive(true);
    return row;
}

void MenuTowerMain::BaseCtrl::BindPress(const Ref<ButtonController>& button, LabelCallback callback)
{
    button->SetPushCallback([callback = std::move(callback)](const std::string&, const std::string& label) {
        if (callback)
            callback(label);
    });
}

void MenuTowerMain::BaseCtrl::SetRule(const UserTowerEventData& event) const
{
    btnRule->SetText(GameManager::GetResidentText(MenuTowerMain::TOWER_BTN_RULE_ID));
    btnRule->SetLabel(GameManager::GetMasterStr_Url(event.URLMasterID()));
}

} // namespace VQX::Menu
