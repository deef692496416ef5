/*
 * Shows an owned support card with a parameter page and a flavor page, on top of the card handling
 * of SysDetailsCardWindow. OnCreate finds the parts once, and Set then fills them for each card
 * and passes the texts to OpenWith. The card is kept in a member because OnOpened needs it to
 * choose the first tab and OnCloseButton hands it to the caller's callback.
 */
#include "game/menus/details/SysDetailsSupportWindow2.h"

#include "game/data/master/tables/SupportCard.h"
#include "game/data/player/UserData.h"
#include "game/data/player/cards/UserSupportCardSack.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/icons/skills/UISkillInfomationSimple2.h"
#include "game/ui/icons/supports/UIDetailNameSupport.h"
#include "game/ui/icons/supports/UISupportCard2.h"
#include "game/ui/icons/supports/UISupportCardUpAnim.h"
#include "game/ui/menu/windows/WindowRunner.h"
#include "game/ui/toolkit/Callback.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {

VQX_COMPONENT(SysDetailsSupportWindow2, "VQX.Menu.SysDetailsSupportWindow2");

// The base class is set up before the tabs are added. The tabs are added in the order of the Tab
// enum, whose values _setTab receives, so the two must change together.
void SysDetailsSupportWindow2::OnCreate()
{
    using GameManager::GetResidentText;

    SysDetailsCardWindow::OnCreate();
    parameterTabButton =
        AddTab("Asset_parameter", "BUTTON_TAB_Status", GetResidentText("CMN_WINDOW_DETAIL_UNIT_TAB_STATUS"));
    AddTab("Asset_flavorText", "BUTTON_TAB_Comment", GetResidentText("CMN_WINDOW_DETAIL_UNIT_TAB_FLAVOR"));

    card = FindPart<UISupportCard2>("Asset_supportCard_new");
    enlargedCard = FindPart<UISupportCardUpAnim>("Asset_Card");
    BindCard(card, card->GetComponent<ButtonController>(), enlargedCard);
}

void SysDetailsSupportWindow2::Set(Settings settings)
{
    Prepare(std::move(settings.endCallback));
    // Both members are replaced before the check, so a reused window keeps neither the card nor
    // the callback of its last use, even if it ends at once.
    supportData = std::move(settings.data);
    closeButtonCallback = std::move(settings.callBack);
    // The master row is needed as well as the card, since the name, the texts and the character
    // below are read from it.
    if (!supportData || !supportData->readMasterSupCard) {
        End();
        return;
    }

    card->SetData(supportData);
    enlargedCard->SetData(supportData);
    ShowParameters();
    // A material card has no parameter tab to press. The button is set in both cases, because a
    // cached window may have hidden it for the card before.
    parameterTabButton->SetActive(!supportData->IsMaterialCard_FromMaster());

    const MASTER_DATA_SUPPORT_CARD& master = *supportData->readMasterSupCard;
    OpenWith({.userCardID = supportData->UserCardID(),
              .name = master.SupportCharaName(),
              .flavorText = master.FlavorText(),
              .characterId = master.SubCharacterMasterID(),
              .voiceActor = master.VoiceActor()});
}

// Reads supportData, so Set must have stored and checked it first. The page is filled for a
// material card too, though its tab is then hidden.
void SysDetailsSupportWindow2::ShowParameters() const
{
    const Ref<GameObject> page = FindPart("Asset_parameter");
    page->Find<UIDetailNameSupport>("Asset_unitName")->SetData(supportData);
    page->Find<UISkillInfomationSimple2>("Asset_Skill/Group_Skill_Data_Leader")->SetDataSupport(supportData);

    const Ref<GameObject> values = page->Find("Asset_Parameters/Contents_parameters");
    values->Find<TextController>("PRA_A/Text_number")->SetText(std::to_string(supportData->Sin()));
    values->Find<TextController>("PRA_B/Text_number")->SetText(std::to_string(supportData->Gi()));
    values->Find<TextController>("PRA_C/Text_number")->SetText(std::to_string(supportData->Tai()));
}

// Agrees with the button that Set hides: a material card starts on Flavor, any other on Parameter.
void SysDetailsSupportWindow2::OnOpened()
{
    _setTab(supportData->IsMaterialCard_FromMaster() ? Flavor : Parameter);
}

void SysDetailsSupportWindow2::OnCloseButton()
{
    // The exchange empties the member before the callback runs, so a second press has nothing left
    // to call. The callback gets the card before the window starts to close.
    CallIfSet(std::exchange(closeButtonCallback, nullptr), supportData);
    Close();
}

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateDetailsSupportWindow(Menu::SysDetailsSupportWindow2::Settings settings, bool isCached)
{
    return RunWindow<Menu::SysDetailsSupportWindow2>(Menu::ESysWindowType::DetailsSupport, std::move(settings),
                                                     isCached);
}

// The card is looked up here, when the window is requested. If the lookup gives null, the check in
// Set ends the window.
TaskHandle CreateDetailsSupportWindow(int userCardID, Menu::SysDetailsSupportWindow2::CardCallback callBack,
                                      Menu::SysDetailsWindow::EndCallback endCallback, bool isCached)
{
    return CreateDetailsSupportWindow({.data = GetUserData().SupCardSack().GetDataByID(userCardID, true),
                                       .callBack = std::move(callBack),
                                       .endCallback = std::move(endCallback)},
                                      isCached);
}

} // namespace VQX::GameManager
