/*
 * Fills two kinds of list row for an owned formation: one with an icon, badges and panel pictures,
 * and an older one with texts and parameter icons. Both keep the formation they were given and
 * share ParameterOfIcon, which turns an icon's number into a slot and a line. In the newer row
 * SettingCondition reads the kept formation, so it belongs after SetData.
 */
#include "game/ui/icons/items/UIFormationListItem2.h"

#include "game/core/save/NewItemMarks.h"
#include "game/data/player/party/UserFormationData.h"
#include "game/ui/icons/ResidentImages.h"
#include "game/ui/icons/UIIconLoader.h"
#include "game/ui/icons/items/UIFormationIcon.h"
#include "game/ui/icons/parts/Parts.h"
#include "game/ui/icons/units/UnitMarks.h"

namespace VQX {

using namespace Parts;

VQX_COMPONENT(UIFormationListItem2, "VQX.UIFormationListItem2");
VQX_COMPONENT(UIFormationListItem, "VQX.UIFormationListItem");

namespace {

using GameDefine::FORMATION_PANEL_NUM;

constexpr Badge NewBadge{BadgeSlot::Upper, 0};

// The icons go slot by slot, front line first.
GameDefine::EUnitParameterType ParameterOfIcon(const UserFormationData& formation, int icon)
{
    constexpr int Lines = static_cast<int>(GameDefine::ELine::Num);
    return formation.GetUpParamType_FromMaster(icon / Lines, static_cast<GameDefine::ELine>(icon % Lines));
}

} // namespace

void UIFormationListItem2::SetData(const std::shared_ptr<UserFormationData>& formation)
{
    Awake();
    formationData = formation;
    const bool isEmpty = UserFormationData::IsNullOrEmpty(formation);
    // An empty formation and one without a master row both leave the row blank, but only the
    // second is reported. The name, the icon and the panels below all need the master row.
    if (isEmpty || !formation->readMasterFormation) {
        if (!isEmpty)
            ReportMissingMaster(formation->FormationMasterID());
        ShowNothing();
        return;
    }
    if (iconLoader) {
        iconLoader->CreateIcon_Formation(formation->readMasterFormation);
        // Fetched after the fill, because the loader makes the icon there. Until a first good fill
        // FormationIcon() gives an empty reference.
        formationIcon = iconLoader->IconObject()->GetComponent<UIFormationIcon>();
    }
    Write(nameText, formation->FormationName_FromMaster());
    Write(levelText, fmt::format("Lv.{}", formation->Level()));
    for (int icon = 0; icon < FORMATION_PANEL_NUM; ++icon)
        ShowImage(panelIcons[icon], GameManager::GetUnitParameterTypeIconImage(ParameterOfIcon(*formation, icon)));
}

void UIFormationListItem2::SetNewIconActive(bool isShown)
{
    Awake();
    badges.Set(NewBadge, isShown);
}

void UIFormationListItem2::SettingCondition(GameDefine::EIconConditionScene /*scene*/)
{
    // Without a formation the mark is switched off, so a reused row does not keep the previous
    // one's.
    SetNewIconActive(formationData && GameManager::IsNewItem(formationData->UserFormationID()));
}

void UIFormationListItem2::BindParts()
{
    BindRow("UI_Icon_Loader");
    levelText = FindOrAdd<TextController>(*this, "Text_Lv");
    for (int icon = 0; icon < FORMATION_PANEL_NUM; ++icon)
        panelIcons[icon] = FindOrAdd<ImageAssetController>(*this, CopyName("Asset_Icons/ICN_04_PRM", icon));
    Show(Find("Announce_Upper"), true);
    badges.Bind(*this);
}

void UIFormationListItem2::ShowNothing() const
{
    // The hiding lasts until the loader's next fill, so SetData need not show the icon again.
    if (iconLoader)
        iconLoader->HideIcon();
    std::ranges::for_each(panelIcons, HideImage);
    Write(nameText, Dash);
    Write(levelText, "Lv.-");
}

void UIFormationListItem::SetData(const std::shared_ptr<UserFormationData>& formation)
{
    Awake();
    formationData = formation;
    const bool isEmpty = UserFormationData::IsNullOrEmpty(formation);
    Write(nameText, isEmpty ? Dash : formation->FormationName_FromMaster());
    Write(levelText, isEmpty ? "Lv -" : fmt::format("Lv {}", formation->Level()));
    for (int icon = 0; icon < FORMATION_PANEL_NUM; ++icon) {
        Show(panelIcons[icon], !isEmpty);
        // ParameterOfIcon takes a reference, so an empty formation must not get as far as the
        // call; its icons are only hidden.
        if (panelIcons[icon] && !isEmpty)
            panelIcons[icon]->SetParamIcon(ParameterOfIcon(*formation, icon));
    }
}

Ref<ButtonController> UIFormationListItem::Button()
{
    // Looked up on each call, and added to the row's object if it has no button yet.
    return GetGameObject()->GetOrAddComponent<ButtonController>();
}

void UIFormationListItem::BindParts()
{
    nameText = FindOrAdd<TextController>(*this, "gfx/Text_name");
    levelText = FindOrAdd<TextController>(*this, "gfx/Text_lv");
    for (int icon = 0; icon < FORMATION_PANEL_NUM; ++icon)
        panelIcons[icon] = FindOrAdd<UIParamIcon>(*this, fmt::format("gfx/Contents/Asset_EffectIcons{}", icon));
}

} // namespace VQX
