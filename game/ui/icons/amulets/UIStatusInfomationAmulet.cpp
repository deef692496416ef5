/*
 * Writes an amulet's parameters next to those of a compared one. Binding builds a list that pairs
 * each parameter with its number text, and SetData walks that list, so a further parameter needs
 * only another BindRow call.
 */
#include "game/ui/icons/amulets/UIStatusInfomationAmulet.h"

#include "game/data/player/equipment/UserAmuletData.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/icons/ResidentImages.h"
#include "game/ui/icons/parts/Parts.h"

namespace VQX {

using namespace Parts;

VQX_COMPONENT(UIStatusInfomationAmulet, "VQX.UIStatusInfomationAmulet");

void UIStatusInfomationAmulet::SetData(const std::shared_ptr<UserAmuletData>& target,
                                       const std::shared_ptr<UserAmuletData>& compared)
{
    Awake();
    // The compared value goes first and the target's second. With a target of 40 and nothing to
    // compare, the text gets 0 and 40.
    for (const auto& [parameter, valueText] : rows) {
        if (valueText)
            valueText->SetDiffernceParam(compared ? compared->CalcParameter(parameter) : 0,
                                         target ? target->CalcParameter(parameter) : 0);
    }
}

void UIStatusInfomationAmulet::BindParts()
{
    using enum GameDefine::EUnitParameterType;
    BindRow("PRM_DEF", PRM_DEF);
    BindRow("Asset_Base/PRM_RST_PSN", PRM_RST_PSN);
    BindRow("Asset_Base/PRM_RST_HRT", PRM_RST_HRT);
    BindRow("Asset_Base/PRM_RST_CMB", PRM_RST_CMB);
    BindRow("Asset_Base/PRM_RST_PRZ", PRM_RST_PRZ);
    BindRow("Asset_Base/PRM_RST_OHG", PRM_RST_OHG);
    BindRow("Asset_Base/PRM_RST_DRK", PRM_RST_DRK);
    BindRow("Asset_Base/PRM_RST_FRZ", PRM_RST_FRZ);
    // Comes after the rows are bound, since it goes through them: each starts from 0 against 0.
    SetData(nullptr, nullptr);
}

void UIStatusInfomationAmulet::BindRow(const std::string& path, GameDefine::EUnitParameterType parameter)
{
    // The picture and the short name depend on the parameter alone, so they are set once here, and
    // only the number's text is kept for later.
    const Ref<GameObject> row = FindPart(*this, path);
    ShowImage(FindOrAdd<ImageAssetController>(row, "ICN_04_PRM"),
              GameManager::GetUnitParameterTypeIconImage(parameter));
    Write(FindOrAdd<TextController>(row, "Text_label"), GameManager::GetUnitParameterTypeShortName(parameter));
    rows.push_back({parameter, FindOrAdd<TextController>(row, "Text_Num")});
}

} // namespace VQX
