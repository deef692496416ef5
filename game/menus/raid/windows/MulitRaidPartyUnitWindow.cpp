#include "game/menus/raid/windows/MulitRaidPartyUnitWindow.h"

#include "engine/canvas/CanvasGroup.h"
#include "game/data/master/tables/UnitCard.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/party/UserPartyData.h"
#include "game/data/player/party/UserPartyUnitData.h"
#include "game/ui/icons/UIIconLoader.h"
#include "game/ui/icons/units/UIUnitIcon2.h"
#include "game/ui/icons/units/UnitStatusPanels.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/text/TextController.h"
#include "game/ui/toolkit/text/TextEx.h"

namespace VQX::Menu {

VQX_COMPONENT(MulitRaidPartyUnitWindow, "VQX.Menu.MulitRaidPartyUnitWindow");

namespace {

constexpr std::string_view MainPath = "anchor_main/anim_main";
constexpr const char* NoValue = "-";

} // namespace

void MulitRaidPartyUnitWindow::OnCreate()
{
    MulitRaidPartyBase::OnCreate();
    if (std::exchange(isAwake, true))
        return;
    const Ref<GameObject> main = Find(MainPath);
    canvasGroupList = {main->GetOrAddComponent<CanvasGroup>()};
    mainIcon = main->Find<UIUnitIcon2>("Asset_UnitData/Contents/Status/Asset_mainIcon2");
    portraitBase = main->Find("Asset_unit/Base_Unit");
    portrait = portraitBase->Find<ImageAssetController>("gfx/Image");
    appendIcon = main->Find<UIIconLoader>("Asset_unit/Base_append/gfx/Asset_mainIcon2");
    swordIcon = main->Find<UIIconLoader>("Asset_unit/Base_okatana/gfx/Asset_Mirdal2");
    amuletIcon = main->Find<UIIconLoader>("Asset_unit/Base_gohu/gfx/Asset_Gofu2");
    const Ref<GameObject> basic = main->Find("Asset_UnitData/Contents/Status/Asset_unitName");
    name = basic->Find<TextController>("Text_Name");
    level = basic->Find<TextEx>("ValueObj_WithImage/leftValue");
    levelMax = basic->Find<TextEx>("ValueObj_WithImage/rightValue");
    BindBaseUpMarks(basic);
    status = main->Find<UIStatusInfomationUnit>("Asset_UnitData/Contents/Status/Asset_Parameters/Contents_parameters");
}

// The first child of the marks' row is their pattern: four copies of it, each with its mark off.
void MulitRaidPartyUnitWindow::BindBaseUpMarks(const Ref<GameObject>& basicInfo)
{
    const Ref<GameObject> row = basicInfo->Find("Asset_baseUp/Contents");
    const std::vector<Ref<GameObject>> children = row ? row->Children() : std::vector<Ref<GameObject>>{};
    if (children.empty())
        return;
    const Ref<GameObject> pattern = children.front();
    pattern->SetActive(false);
    for (std::size_t index = 1; index < children.size(); ++index)
        children[index]->Destroy();
    for (Ref<GameObject>& mark : baseUpMarks) {
        const Ref<GameObject> copy = pattern->Clone(row);
        copy->SetActive(true);
        mark = copy->Find("Image_BU");
        if (mark)
            mark->SetActive(false);
    }
}

void MulitRaidPartyUnitWindow::Open(std::shared_ptr<UserPartyData> party, int option)
{
    MulitRaidPartyBase::Open(nullptr, -1);
    isOpen = true;
    Fill(party, std::max(option, 0));
    SetInputEnable(true);
}

void MulitRaidPartyUnitWindow::Fill(const std::shared_ptr<UserPartyData>& party, int index)
{
    const auto member = party ? party->GetUnitData(index, true) : nullptr;
    const auto card = member ? member->readUserUnitCardData : nullptr;
    mainIcon->SetData(card);
    const bool hasCard = card && !card->IsEmpty();
    portraitBase->SetActive(hasCard);
    if (hasCard && card->readMasterUnitCard) {
        const std::string picture = card->readMasterUnitCard->CardPictureMasterID();
        portrait->LoadImage(UIDefine::CreateUnitCutBundleName(picture), UIDefine::CreateUnitCutImageId(picture) + "_C");
    }
    for (const auto& icon : {appendIcon, swordIcon, amuletIcon})
        icon->GetGameObject()->SetActive(member != nullptr);
    if (member) {
        if (member->readUserAppendUnitCardData)
            appendIcon->CreateIcon_Unit(member->readUserAppendUnitCardData);
        else
            appendIcon->HideIcon();
        if (member->readUserWeaponData)
            swordIcon->CreateIcon_Weapon(member->readUserWeaponData);
        else
            swordIcon->HideIcon();
        if (member->readUserAmuletData)
            amuletIcon->CreateIcon_Amulet(member->readUserAmuletData);
        else
            amuletIcon->HideIcon();
    }
    name->SetText(hasCard ? card->CardName_FromMaster() : NoValue);
    level->SetBodyText(hasCard ? std::to_string(card->BoardLevel()) : NoValue);
    levelMax->SetBodyText(hasCard ? std::to_string(ShownMaxLevel) : NoValue);
    const int baseUps = hasCard ? card->BaseUpCount() : 0;
    for (std::size_t mark = 0; mark < BaseUpMarks; ++mark)
        if (baseUpMarks[mark])
            baseUpMarks[mark]->SetActive(static_cast<int>(mark) < baseUps);
    status->SetData(member, party->CreateFormationCalcParamElement(index), party->GetLeaderUnitData(true));
}

void MulitRaidPartyUnitWindow::Close()
{
    MulitRaidPartyBase::Close();
    isOpen = false;
}

} // namespace VQX::Menu
