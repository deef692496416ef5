/*
 * Shows which attributes occur in a quest's battle by packing them into a fixed row of icons from
 * the left. The icons are collected once and only switched and given pictures afterwards, and
 * their active flags double as the count that the floor row reads.
 */
#include "game/menus/tower/TowerAttributeCtrl.h"

#include "game/data/records/quest/UserQuestDetailData.h"
#include "game/ui/toolkit/images/ImageAssetController.h"

#include <algorithm>
#include <fmt/format.h>

namespace VQX::Menu {

using GameDefine::EAttributeType;

MenuTowerMain::AttributeCtrl::AttributeCtrl(Ref<GameObject> icons) : topGO(std::move(icons))
{
    for (int i = 0; i < topGO->ChildCount(); ++i) {
        const auto icon = topGO->Find<ImageAssetController>(fmt::format("Img_{}", i));
        if (!icon)
            continue;
        icon->GetGameObject()->SetActive(false);
        iconList.push_back(icon);
    }
}

// Attribute n shows picture n - 1; the icons past the last attribute are hidden.
void MenuTowerMain::AttributeCtrl::SetData(const std::shared_ptr<UserQuestDetailData>& quest)
{
    // Without a quest the icons keep their former state.
    if (!quest)
        return;
    std::vector<int> attributes;
    for (int attribute = static_cast<int>(EAttributeType::Zan); attribute <= static_cast<int>(EAttributeType::Chi);
         ++attribute) {
        if (quest->battleData.GetAttibuteCount(static_cast<EAttributeType>(attribute)) > 0)
            attributes.push_back(attribute);
    }
    for (std::size_t i = 0; i < iconList.size(); ++i) {
        // Attributes beyond the number of icons are dropped. If attributes 1 and 3 occur, the
        // first two icons show pictures 0 and 2.
        const bool shown = i < attributes.size();
        iconList[i]->GetGameObject()->SetActive(shown);
        if (shown)
            iconList[i]->SetImage(attributes[i] - 1);
    }
}

int MenuTowerMain::AttributeCtrl::AttributeNum() const
{
    // Each icon's own flag is counted, so the result holds even while a parent object is hidden.
    return static_cast<int>(std::ranges::count_if(
        iconList, [](const Ref<ImageAssetController>& icon) { return icon && icon->GetGameObject()->IsActiveSelf(); }));
}

} // namespace VQX::Menu
